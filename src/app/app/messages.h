#pragma once
// Message texts of the main window: Message(Msg::NeedSave) and the rest of
// the translatable message table.
#include "app/lang/app_messages.h"
