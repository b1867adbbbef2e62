/*
 * Turns SIGINT and SIGTERM into a flag that the run loops poll between frames.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace {
// Of a type that a signal handler may write; nothing here clears it.
volatile std::sig_atomic_t stopRequested = 0;
void OnStopSignal(int) { stopRequested = 1; }
}  // namespace

void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopRequested() { return stopRequested != 0; }
