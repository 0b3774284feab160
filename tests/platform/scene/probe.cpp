/*
 * Registers Probe in one source file, apart from its shared header.
 */
#include "platform/scene/probe.h"

ENGINE_REGISTER(Probe);
