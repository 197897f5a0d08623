// The colours that mark a simplex table in the windows: the entering
// column, the leaving row, the pivot and the objective rows, the same in
// "Ход решения" and in "Симплекс-таблицы", so that a learner reads both
// alike.
#pragma once

#include <QColor>

namespace simplex::ui {

inline const QColor kEnterMark(0xd7, 0xec, 0xd2);
inline const QColor kLeaveMark(0xfd, 0xe3, 0xcf);
inline const QColor kPivotMark(0xe2, 0x5b, 0x26);
inline const QColor kObjectiveMark(0xf2, 0xf2, 0xf2);

}  // namespace simplex::ui
