#pragma once

// A loopback port that nothing listens on (a moment ago the system handed it out as free).
int FreeLoopbackPort();
