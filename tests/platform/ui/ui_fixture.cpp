/*
 * Registers the two test components, so that scene markup can name them.
 */
#include "platform/ui/ui_fixture.h"

ENGINE_REGISTER(HitArea);
ENGINE_REGISTER(PointerLog);
