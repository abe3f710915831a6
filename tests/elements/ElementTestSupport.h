// What the element-file tests share: data paths and a byte view of a text.
#pragma once

#include <QByteArray>
#include <QString>

#include "elements/ElementFile.h"

namespace elements_test {

QString DataPath(const QString& name);

// The record of the file whose name is name; fails the test when there is none.
const TElementRecord* FindRecord(const TElementFile& file, const QString& name);

// The record a three-line file gives, made the way the calculation run makes it.
TSatElements ElementsAsTheRunConverts(const QString& name, const QString& line1,
                                      const QString& line2);

bool SameBits(const TSatElements& a, const TSatElements& b);

}  // namespace elements_test
