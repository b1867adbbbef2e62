/*
 * Passes holders to the auditor, then dispatches by the resulting count: a second holder makes it
 * 2 and reports nothing.
 */
#include "game_framework/properties/AuditedBoolRuntimeProperty.h"

namespace OrvikCore::Game {

void AuditedBoolRuntimeProperty::On(const void* id) {
    _permissionAuditor.Add(id);
    if (_permissionAuditor.count() == 1) onChange.Dispatch(value());
}

void AuditedBoolRuntimeProperty::Off(const void* id) {
    _permissionAuditor.Remove(id);
    if (_permissionAuditor.count() == 0) onChange.Dispatch(value());
}

}  // namespace OrvikCore::Game
