/*
 * Turns a text into scaled rectangles through zint's vector output, drawing nothing itself. The
 * value is checked, encoded into a symbol that the unique_ptr frees on every return, and scaled
 * from vector units to millimetres. A failure comes back as text in error with no bars, so the
 * caller decides how to go on.
 */
#include "Barcode.h"
#include <zint.h>
#include <algorithm>
#include <memory>
#include <QByteArray>
#include <QRectF>
#include <QString>

namespace report {

BarcodeShape EncodeBarcode(BarcodeKind kind, const QString& data, double width, double height, double moduleWidth)
{
    BarcodeShape out;
    out.barsHeight = height;
    if (data.isEmpty()) { out.error = "valor vazio"; return out; }
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    int symbology = BARCODE_CODE128;
    switch (kind) {
    case BarcodeKind::Code128: symbology = BARCODE_CODE128; break;
    // 13 characters are taken to include the check digit, which zint then verifies; with 12, zint
    // computes it.
    case BarcodeKind::Ean13: symbology = data.size() == 13 ? BARCODE_EANX_CHK : BARCODE_EANX; break;
    case BarcodeKind::Ean8: symbology = data.size() == 8 ? BARCODE_EANX_CHK : BARCODE_EANX; break;
    case BarcodeKind::Code39: symbology = BARCODE_CODE39; break;
    case BarcodeKind::Interleaved2of5: symbology = BARCODE_C25INTER; break;
    case BarcodeKind::QrCode: symbology = BARCODE_QRCODE; break;
    }
    if ((kind == BarcodeKind::Ean13 && data.size() < 12) || (kind == BarcodeKind::Ean8 && data.size() < 7)) {
        out.error = "número de dígitos inválido";
        return out;
    }
    sym->symbology = symbology;
    sym->show_hrt = 0;
    sym->whitespace_width = 0;
    sym->scale = 0.5f;                     // vector units of one X-dimension
    const QByteArray bytes = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                     int(bytes.size()), 0);
    if (rc >= ZINT_ERROR || !sym->vector) {
        out.error = QString::fromLatin1(sym->errtxt);
        return out;
    }
    const zint_vector* v = sym->vector;
    if (v->width <= 0 || v->height <= 0) { out.error = "símbolo vazio"; return out; }
    const bool square = kind == BarcodeKind::QrCode;
    double sx = width / v->width;
    // moduleWidth is a ceiling: 100 units in 60 mm give 0.6 mm per unit, and a moduleWidth of 0.33
    // lowers that to 0.33, since 2 * 0.5 is 1.
    if (moduleWidth > 0 && !square) sx = std::min(sx, moduleWidth / (2 * sym->scale));
    double sy = height / v->height;
    // QR modules must stay square, so the smaller scale serves both directions.
    if (square) sx = sy = std::min(sx, sy);
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        out.bars << QRectF(r->x * sx, r->y * sy, r->width * sx, r->height * sy);
    out.barsHeight = v->height * sy;
    return out;
}

} // namespace report
