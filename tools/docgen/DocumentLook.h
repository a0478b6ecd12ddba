#pragma once
// The lettering of the documents. A Chinese document sets its text, punctuation included, in a CJK
// face, with a Latin face behind it; an English one the other way round.
#include <QFont>

QFont DocumentFont(double pointSize, bool chinese);
