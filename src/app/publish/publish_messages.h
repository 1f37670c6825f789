#pragma once
// Message texts of the publish wizard: Message(Msg::Finished) and the rest of
// the translatable message table.
#include "app/lang/app_messages.h"
