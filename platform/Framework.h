// The class-library layer as the dialog code sees it: one include for all of it.
#pragma once

#include <cstdlib>

#include "platform/CString.h"
#include "platform/Controls.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/Menu.h"
#include "platform/MessageMap.h"
#include "platform/WinApp.h"
#include "platform/WinTypes.h"
#include "platform/Wnd.h"
