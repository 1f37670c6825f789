/*
 * Shared test data for the script-writer tests: the stored records of a small menu, the script
 * expected from them, and helpers that wrap records in project text. ProjectText lays records out
 * in the sectioned project format that MenuScriptWriter::fromText reads. ExampleProjectText does
 * this for the six example records. Tests can change single fields of these records with SetField
 * and build projects of their own through ProjectText.
 */
#pragma once
// The small menu used by several tests: a global record, items Home and
// Products, and a sub-menu under Products holding the item Tools.
#include <string>
#include <vector>

namespace qv::testing {

// Records are comma-separated, and their first field tells their kind. Matched against
// kExampleScript, kind 0 writes BuildLayer, kind 2 writes SwapDiv and kind 1 writes FreeLayer,
// with the remaining fields becoming the call's arguments.
inline const char* const kExampleMenuValues[] = {
    "0,v,,xy,,250,250,0,0,1,1,2,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,left,#FFFFFF,,1,1,,Filter:none(Duration=0.5),,#C0C0C0,0,Default,Pointer,100%,100,0,",
    "2,kxe1,,Home,,,,,,,0,0,,,Arial,Arial,8pt,8pt,normal,normal,#000000,#FFFFFF,normal,normal,none,none,#FFFFFF,#60667B,,,1,1,1,1,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,middle,left,index.htm,,,_self,,,0,,,,,0,0,0,",
    "2,kxe2,,Products,,,,,,,0,0,,,Arial,Arial,8pt,8pt,normal,normal,#000000,#FFFFFF,normal,normal,none,none,#FFFFFF,#60667B,,,1,1,1,1,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,middle,left,,,,_self,,,0,,,,,0,0,0,",
    "1,kxe3,,5,v,0,0,1,2,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,#FFFFFF,,1,1,,Filter:none(Duration=0.5),,#C0C0C0,0,100,",
    "2,kxe4,,Tools,,,,,,,0,0,,,Arial,Arial,8pt,8pt,normal,normal,#000000,#FFFFFF,normal,normal,none,none,#FFFFFF,#60667B,,,1,1,1,1,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,middle,left,,,,_self,,,0,,,,,0,0,0,",
    "3",
};

// The menu data script of the example in preview mode, installation folder C:\Prog\.
inline const char* const kExampleScript =
    "BuildLayer('v','','','','250','250','','','','1','2','1px Solid #ACA899','1px Solid #ACA899','1px Solid #ACA899','1px Solid #ACA899','left','#FFFFFF','','1','1','','Filter:none(Duration=0.5)','','#C0C0C0','0','Default','Pointer','','100','0','#FFFFFF')\r\n"
    "SwapDiv('kxe1','','Home','file:///C|/Prog/res/blank.gif','file:///C|/Prog/res/blank.gif','0','0','file:///C|/Prog/res/blank.gif','file:///C|/Prog/res/blank.gif','0','0','auto','auto','Arial','Arial','8pt','8pt','normal','normal','#000000','#FFFFFF','normal','normal','none','none','#FFFFFF','#60667B','file:///C|/Prog/res/blank.gif','file:///C|/Prog/res/blank.gif','1','1','1','1','1px Solid #FFFFFF','1px Solid #FFFFFF','1px Solid #FFFFFF','1px Solid #FFFFFF','1px Solid #3A4057','1px Solid #3A4057','1px Solid #3A4057','1px Solid #3A4057','middle','left','index.htm','','','_self','','','0','file:///C|/Prog/res/blank.gif','file:///C|/Prog/res/blank.gif','auto','auto','0','0','0')\r\n"
    "SwapDiv('kxe2','kxe1','Products',_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,'',_,_,_,_,_,'0',_,_,_,_,_,_,_)\r\n"
    "FreeLayer('kxe3','','5','v','0','0','1','2','1px Solid #ACA899','1px Solid #ACA899','1px Solid #ACA899','1px Solid #ACA899','#FFFFFF','','1','1','','Filter:none(Duration=0.5)','','#C0C0C0','0','100')\r\n"
    "SwapDiv('kxe4','kxe2','Tools',_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,_,'0',_,_,_,_,_,_,_)\r\n"
    "InitDiv();\r\n"
    "HideDiv();\r\n";

// A project text holding the given menu values and path settings.
inline std::string ProjectText(const std::vector<std::string>& values, const std::string& imagePath = "",
                               const std::string& scriptPath = "", const std::string& linkPrefix = "") {
    // The path settings go under [global], and the records under [menu] as mi0, mi1 and so on, in
    // vector order. Every line ends in CRLF.
    std::string text = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=" + imagePath + "\r\nScriptPath=" + scriptPath +
                       "\r\nLinkPrefixion=" + linkPrefix + "\r\n[menu]\r\n";
    int n = 0;
    // n starts at 0, so the first value given becomes mi0.
    for (const std::string& v : values) text += "mi" + std::to_string(n++) + "=" + v + "\r\n";
    return text;
}

inline std::string ExampleProjectText() {
    // All six example records, with empty image and script paths and no link prefix.
    const char* const* v = kExampleMenuValues;
    return ProjectText({v[0], v[1], v[2], v[3], v[4], v[5]});
}

}  // namespace qv::testing
