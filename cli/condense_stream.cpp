#include "cli/condense_stream.h"

#include "core/condenser.h"

namespace meshfold::cli {

bool condenseStream(LineReader& source, Clock& clock, bool keepComments, bool foldObjects,
                    LineSink& output, LineSink& summary) {
    Condenser condenser(clock);
    const auto dropComments = [keepComments] { return !keepComments; };
    const auto fold = [foldObjects] { return foldObjects; };
    std::string_view line;
    while (source.next(line)) {
        if (condenser.take(line, dropComments, fold, output)) summary.put(line);
    }
    if (source.failed()) return false;
    condenser.finish(output);
    return true;
}

}  // namespace meshfold::cli
