/*
 * Gives today's date from a replaceable function shared by the whole process, or from the system
 * while that function is empty.
 */
#include "calendar.h"

namespace toolkit {

namespace {

std::function<QDate()> &source()
{
    // Created on first use, so it is ready even for calls during static initialisation.
    static std::function<QDate()> source;
    return source;
}

} // namespace

QDate today()
{
    return source() ? source()() : QDate::currentDate();
}

void setDateSource(std::function<QDate()> replacement)
{
    source() = std::move(replacement);
}

} // namespace toolkit
