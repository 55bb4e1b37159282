// The embedded resource script read from its text, for the build's tools and the tests that compare the two forms.
#pragma once

#include "platform/rc/ResourceTemplate.h"

namespace platform {

// The registered script read now from its embedded text and the embedded files it includes; an empty set if no
// script is registered. A script that does not parse ends the program with the message on stderr.
ResourceSet ParseEmbeddedScript();

}  // namespace platform
