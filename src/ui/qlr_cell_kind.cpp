#include "qlr_cell_kind.h"

#include <QWidget>

namespace qlr {

void ShowIrregularityKind(QWidget* Cell, const std::string& Kind)
{
    const QString Words = QString::fromStdString(Kind);
    // Set only on a change: a new description is announced anew.
    if (Cell->accessibleDescription() != Words) Cell->setAccessibleDescription(Words);
    if (Cell->toolTip() != Words) Cell->setToolTip(Words);
}

} // namespace qlr
