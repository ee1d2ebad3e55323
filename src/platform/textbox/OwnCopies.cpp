#include "platform/textbox/OwnCopies.h"

#include <QMimeData>
#include <QString>
#include <QUuid>

namespace platform {
namespace {

constexpr auto kOwnCopyFormat = QLatin1String("application/x-chanmira-own-copy");

} // namespace

OwnCopyMark::OwnCopyMark() { renew(); }

void OwnCopyMark::renew() { token_ = QUuid::createUuid().toRfc4122(); }

QMimeData* OwnCopyMark::copyOf(const QString& text) const {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kOwnCopyFormat, token_);
    return data;
}

bool OwnCopyMark::marks(const QMimeData* data) const {
    return data && data->hasText() && data->data(kOwnCopyFormat) == token_;
}

} // namespace platform
