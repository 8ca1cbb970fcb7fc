// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace meshfold {
class Listing;
}

namespace meshfold::widgets {

// Shows a Listing's lines without copying them: a line is decoded only when the view asks for
// it. The model learns of new lines through sync(), so rows arrive in batches.
class ListingModel final : public QAbstractListModel {
public:
    explicit ListingModel(const Listing& listing, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Catches up with the listing: a refilled listing resets the model, a grown one adds rows.
    void sync();
    // Whether the listing holds lines the model does not show yet.
    bool behind() const;
    // Whether the listing was cleared since the model last caught up.
    bool refilled() const;

private:
    const Listing& listing_;
    std::uint64_t generation_;
    int shown_ = 0;
};

// The line as text: UTF-8 where it is valid, otherwise each byte as a Latin-1 character.
QString decodeLine(std::string_view bytes);

// The most bytes of a line a row shows: far more than any window is wide, and few enough that
// decoding and laying out a row costs the same whatever the length of the line.
inline constexpr std::size_t kShownBytes = 4096;

// The line as a row shows it: decoded whole when it is short, otherwise its first kShownBytes
// bytes (less a character they would cut) and an ellipsis. The listing keeps every byte.
QString shownLine(std::string_view bytes);

}  // namespace meshfold::widgets
