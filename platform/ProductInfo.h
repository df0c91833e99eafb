#pragma once

#include <QString>

// Names and version of the product, as the logs, the window and the web
// services spell them.
class ProductInfo
{
public:
    // "Vennox Veltrane" + trade mark sign + " V2.0": the window title and the
    // "%1" of the start-up messages.
    static QString title();
    // The program's name, also the base name of both log files.
    static QString programName();
    // "5.4.19M".
    static QString version();
    // programName() + ".log".
    static QString logFileName();
};
