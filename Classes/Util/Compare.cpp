/*
 * Orders id texts by value through Converter::toInt, so "9" comes before "10" and "007" ties with
 * "7".
 */
#include "Classes/Util/Compare.h"

#include "Classes/Util/Converter.h"

namespace tovra {

bool Compare::numberStringAsc(std::string_view a, std::string_view b)
{
    return Converter::toInt(a) < Converter::toInt(b);
}

bool Compare::numberStringDesc(std::string_view a, std::string_view b)
{
    return Converter::toInt(a) > Converter::toInt(b);
}

}  // namespace tovra
