#pragma once

#include <QFont>

class CFont;
class QPaintDevice;

// Makes a CFont real as a Qt font for one device.
class CQtFont {
public:
    // The device's own font when pFont is null.
    static QFont Make(const CFont* pFont, QPaintDevice* device);
    // The installed family that stands in for a face: the face itself, else
    // the font system's substitute for it, else a general family; for a
    // fixed-pitch request always a fixed-pitch family.
    static QString ResolveFamily(const QString& face, bool fixedPitch);
};
