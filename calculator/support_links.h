#pragma once

#include <QString>

// The maker's web site, shown on the first page's maker line.
QString homePageAddress();
