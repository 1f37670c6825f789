#pragma once
// Icons of the structure tree, by the node's image index (text 1, HTML 2,
// image 3, separator 4; 6 higher for items that open a sub-menu), and the
// icons of the commands.
#include <QIcon>
#include <QString>

namespace qv {

QIcon NodeIcon(int imageIndex);
// A command icon from the resources, by file stem ("add_item", "save" ...).
QIcon CommandIcon(const QString& name);

}  // namespace qv
