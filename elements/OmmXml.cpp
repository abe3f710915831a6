// OMM as CCSDS NDM/XML: one or more <omm> elements (in an <ndm> or alone); each field is the
// element of its name, wherever it stands within the <omm>.
#include <QCoreApplication>
#include <QXmlStreamReader>

#include "elements/ElementReaders.h"
#include "elements/OmmRecord.h"

namespace elements {
namespace {

TElementFile Failed(const QString& error) {
  return UnreadFile(TElementFormat::OmmXml, error);
}

QString XmlError(const QXmlStreamReader& xml) {
  return QCoreApplication::translate("OmmXml", "data XML nelze přečíst (řádek %1): %2")
      .arg(xml.lineNumber())
      .arg(xml.errorString());
}

}  // namespace

TElementFile ReadOmmXml(const QByteArray& bytes) {
  QXmlStreamReader xml(bytes);
  TElementFile file;
  file.format = TElementFormat::OmmXml;
  int messages = 0;
  bool inOmm = false;
  OmmValues values;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"omm") {
      if (inOmm)
        return Failed(
            QCoreApplication::translate("OmmXml", "prvek <omm> leží v jiném prvku <omm>"));
      inOmm = true;
      values.clear();
      ++messages;
    } else if (xml.isStartElement() && inOmm && IsOmmFieldName(xml.name())) {
      const QString name = xml.name().toString();
      const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
      if (xml.hasError()) break;
      values.insert(name, text);
    } else if (xml.isEndElement() && xml.name() == u"omm") {
      inOmm = false;
      if (!AppendOmmRecord(values,
                           QCoreApplication::translate("OmmXml", "prvku <omm> č. %1").arg(messages),
                           file)) {
        return Failed(file.error);
      }
    }
  }
  if (xml.hasError()) return Failed(XmlError(xml));
  if (messages == 0)
    return Failed(QCoreApplication::translate("OmmXml", "data XML neobsahují žádný prvek <omm>"));
  return file;
}

}  // namespace elements
