// Whether downloaded bytes hold at least one element set: the download keeps nothing
// else. The check sees the body as the element reader would see the file.
#pragma once

#include <QByteArray>
#include <functional>

using ElementDataCheck = std::function<bool(const QByteArray& body)>;

// The check the program and the tools use.
bool HoldsElementSets(const QByteArray& body);
