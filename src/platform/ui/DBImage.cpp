/*
 * Decodes the bound field's bytes into an image and draws it in the label. A change reported by
 * link_ runs ShowField, which refills picture_ and calls Paint; stretching and resizing only call
 * Paint again. The write methods alter the field alone and leave the display to that same path.
 */
#include "DBImage.h"
#include "Guard.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QPixmap>
#include <QResizeEvent>

namespace ui {

DBImage::DBImage(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link_.OnDataChange = [this] { ShowField(); };
    link_.Bind(dataSet, fieldName);
}

DBImage::~DBImage()
{
    // link_ outlives this body, so the handler is cut first and cannot reach a half-destroyed
    // label.
    link_.OnDataChange = nullptr;
}

void DBImage::ShowField()
{
    db::Field* f = link_.Field();
    picture_ = f && !f->IsNull() ? QImage::fromData(f->AsBytes()) : QImage();
    Paint();
}

void DBImage::Paint()
{
    if (picture_.isNull()) {
        clear();
        return;
    }
    const QPixmap p = QPixmap::fromImage(picture_);
    // Scales from the untouched picture_, so repeated resizes lose no quality. The aspect ratio is
    // dropped: a 200x100 picture in a 50x50 label is drawn 50x50.
    setPixmap(stretch_ && width() > 0 && height() > 0 ? p.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : p);
}

void DBImage::SetStretch(bool on)
{
    stretch_ = on;
    Paint();
}

void DBImage::LoadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::EDatabaseError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(path));
    // Read before Edit, so a file that cannot be opened throws without touching the dataset's
    // state.
    const QByteArray bytes = f.readAll();
    db::Field* field = link_.Field();
    if (!field || !link_.Edit())
        throw db::EDatabaseError(QStringLiteral("A imagem não pode ser alterada."));
    field->SetAsBytes(bytes);
}

void DBImage::ClearPicture()
{
    db::Field* field = link_.Field();
    if (!field || !link_.Edit())
        throw db::EDatabaseError(QStringLiteral("A imagem não pode ser alterada."));
    field->Clear();
}

void DBImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (OnDblClick)
        Guard([&] { OnDblClick(); });
}

void DBImage::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (stretch_)
        Paint();
}

} // namespace ui
