// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/listing_model.h"

#include <QStringDecoder>
#include <limits>

#include "core/listing.h"

namespace meshfold::widgets {

namespace {

// A view counts rows in an int; lines past that are kept but not shown.
int shownCount(const Listing& listing) {
    // size_t is wider than int on usual 64-bit builds, so the count is capped before the cast and
    // cannot turn negative.
    constexpr std::size_t kMost = std::numeric_limits<int>::max();
    return static_cast<int>(listing.count() < kMost ? listing.count() : kMost);
}

}  // namespace

// Stateless makes a sequence cut off at the end an error instead of holding it for a next call.
// Turning the result into a QString is what runs the decoder, so hasError() means something only
// after that. One bad byte turns the whole line to Latin-1.
QString decodeLine(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(view);
    if (!decoder.hasError()) return text;
    return QString::fromLatin1(view);
}

// Holds the listing by reference, so the listing must outlive the model.
ListingModel::ListingModel(const Listing& listing, QObject* parent)
    : QAbstractListModel(parent), listing_(listing), generation_(listing.generation()) {
    shown_ = shownCount(listing);
}

// Gives shown_, not the listing's own count: a view may learn of rows only through the begin/end
// calls in sync().
int ListingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

QString shownLine(std::string_view bytes) {
    if (bytes.size() <= kShownBytes) return decodeLine(bytes);
    // Cut where no UTF-8 character is split: before the continuation bytes (10xxxxxx) of the
    // character the limit falls in.
    std::size_t cut = kShownBytes;
    // bytes[cut] is the first byte dropped. A three-byte character at 4095 to 4097 has a
    // continuation byte at 4096, so the cut moves to 4095, its lead byte, and stops.
    for (int back = 0; back < 3 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    return decodeLine(bytes.substr(0, cut)) + QChar(0x2026);
}

QVariant ListingModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_) return {};
    return shownLine(listing_.at(static_cast<std::size_t>(index.row())));
}

bool ListingModel::behind() const {
    return listing_.generation() != generation_ || shownCount(listing_) != shown_;
}

bool ListingModel::refilled() const { return listing_.generation() != generation_; }

void ListingModel::sync() {
    const int count = shownCount(listing_);
    // Fewer lines under the same generation also reset, as the rows shown no longer match.
    if (listing_.generation() != generation_ || count < shown_) {
        beginResetModel();
        generation_ = listing_.generation();
        shown_ = count;
        endResetModel();
        return;
    }
    if (count == shown_) return;
    // The last row is inclusive: growing from 5 to 8 lines inserts rows 5 to 7.
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

}  // namespace meshfold::widgets
