#pragma once
// Message texts of the publish wizard.
#include "core/script/resources.h"

namespace qv {

inline constexpr const char* MsgFinished = "Finished";
inline constexpr const char* MsgNext = "&Next";
inline constexpr const char* MsgFileNotFound = "File not found! Please check the input.";
inline constexpr const char* MsgOverwrite = "File already exists. Do you want to overwrite it?";
inline constexpr const char* MsgContentChanged =
    "Content of the web page file has changed.\r\nDo you want to save the changes?";
inline constexpr const char* MsgNeedInsert =
    "You haven't inserted your menu. Do you want to proceed?\r\n"
    "Note: Choose Yes only if you have inserted your menu before.";
// The folder text that stands for the web page's own folder.
inline constexpr const char* MsgSamePathWithPage = kSamePathWithPage;
inline constexpr const char* MsgFilesNotCopied = "These files could not be copied:";
inline constexpr const char* MsgDirTitle = "Choose the Path";
inline constexpr const char* MsgDirCaption = "Current Path";
inline constexpr const char* MsgWebPageFilter =
    "HTML Files "
    "(*.htm;*.html;*.asp;*.aspx;*.pl;*.jsp;*.cfm;*.ph?)|*.htm;*.html;*.asp;*.aspx;*.pl;*.jsp;*.cfm;*.ph?|"
    "All Files (*.*)|*.*";
inline constexpr const char* MsgJsFilter = "JavaScript Files (*.js)|*.js|All Files (*.*)|*.*";

}  // namespace qv
