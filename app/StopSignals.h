#pragma once

// SIGINT and SIGTERM end a run at the next frame, cleanly, so every save is written.
void CatchStopSignals();
bool StopRequested();
