#pragma once

// The forms name font families of the system they were drawn on ("Calibri",
// "Lucida Grande", "MS Shell Dlg 2"). Where such a family is not installed,
// it is mapped once, at start-up, to an installed family of close metrics,
// so that every widget naming it gets the same replacement.
namespace FontSubstitutes
{
void install();
}
