#pragma once
// Network services: HTTP, FTP download, SMTP.
#include "platform/net/Errors.h"
#include "platform/net/Ftp.h"
#include "platform/net/Http.h"
#include "platform/net/Smtp.h"
