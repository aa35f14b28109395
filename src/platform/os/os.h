#pragma once
// Station services: identity, program folder, processes, settings, printers, capture, sounds, protection.
#include "platform/os/Capture.h"
#include "platform/os/Errors.h"
#include "platform/os/Printers.h"
#include "platform/os/Process.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/os/Sound.h"
#include "platform/os/Station.h"
