#include "core/undo/put_back.h"

#include <array>
#include <memory>

namespace meshfold {

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;
// Bytes written between two yields: a few milliseconds of work.
constexpr std::uint64_t kBytesPerYield = std::uint64_t{8} << 20;

PutBackResult result(PutBackOutcome outcome, std::string reason, bool leftAsItWas = true) {
    return {outcome, std::move(reason), std::nullopt, leftAsItWas};
}

PutBackResult saveFailure(SaveOutcome outcome, const std::string& error, bool leftAsItWas) {
    if (outcome == SaveOutcome::ChangedWhileRead)
        return result(PutBackOutcome::ChangedSince, "it has changed since it was converted");
    return result(PutBackOutcome::Failed, error, leftAsItWas);
}

// Copies the whole copy into the writer; false with `why` when it could not be read whole.
bool copyInto(ByteSource& copy, LineWriter& writer, std::uint64_t expected,
              const std::function<void()>& yield, std::string& why) {
    std::array<char, kBlock> block{};
    std::uint64_t total = 0;
    std::uint64_t sinceYield = 0;
    for (;;) {
        const std::ptrdiff_t got = copy.read(block.data(), block.size());
        if (got < 0) {
            why = copy.error();
            return false;
        }
        if (got == 0) break;
        writer.writeBytes(std::string_view(block.data(), static_cast<std::size_t>(got)));
        total += static_cast<std::uint64_t>(got);
        sinceYield += static_cast<std::uint64_t>(got);
        if (yield && sinceYield >= kBytesPerYield) {
            sinceYield = 0;
            yield();
        }
    }
    if (total == expected) return true;
    why =
        "its kept copy holds " + std::to_string(total) + " bytes, not " + std::to_string(expected);
    return false;
}

}  // namespace

PutBackResult putBack(const KeptModel& kept, FileSystem& files,
                      const std::function<void()>& yield) {
    // A save held to a file that is gone would make it anew: a model removed since is left so.
    if (!files.regularFileFacts(kept.model))
        return result(PutBackOutcome::ChangedSince, "it is no longer there");
    Opened<ByteSource> copy = files.openBytesForReading(kept.copy);
    if (!copy.file)
        return result(PutBackOutcome::CopyLost, "its kept copy cannot be read: " + copy.error);
    const ReplaceOptions options{kept.saved, false};
    Opened<LineWriter> opened = files.openForSaving(kept.model, options);
    if (!opened.file) return saveFailure(opened.outcome, opened.error, true);
    std::string why;
    // Nothing reaches the model before commit(): a copy that fails to read leaves it as it is.
    if (!copyInto(*copy.file, *opened.file, kept.bytes, yield, why))
        return result(PutBackOutcome::CopyLost, "its kept copy cannot be read: " + why);
    copy.file.reset();
    LineWriter& writer = *opened.file;
    if (!writer.commit())
        return saveFailure(writer.outcome(), writer.error(), writer.leftAsItWas());
    PutBackResult done = result(PutBackOutcome::PutBack, {});
    done.nowStamp = writer.savedStamp();
    return done;
}

}  // namespace meshfold
