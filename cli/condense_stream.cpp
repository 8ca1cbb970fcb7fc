#include "cli/condense_stream.h"

#include "core/condenser.h"

namespace meshfold::cli {

bool condenseStream(LineReader& source, Clock& clock, bool keepComments, LineSink& output,
                    LineSink& summary) {
    Condenser condenser(clock);
    const auto dropComments = [keepComments] { return !keepComments; };
    std::string_view line;
    while (source.next(line)) {
        if (condenser.take(line, dropComments, output)) summary.put(line);
    }
    if (source.failed()) return false;
    condenser.finish(output);
    return true;
}

}  // namespace meshfold::cli
