#pragma once

#include <QDate>

#include <functional>

namespace toolkit {

// Today's date, for the high-score table. Tests set a date of their own.
QDate today();
// Replaces the calendar; an empty function brings back the system's date.
void setDateSource(std::function<QDate()> source);

} // namespace toolkit
