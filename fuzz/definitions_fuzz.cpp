// definitions.txt, read as the game reads it on the first meaning shown.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "words/WordDefinitions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zephyrtiles::WordDefinitions definitions("definitions.txt");
    std::string problem;
    const std::string text = FuzzSupport::Text(data, size);
    if (!definitions.Read(text, problem)) {
        FuzzSupport::ExpectError(problem, "line ");
        if (definitions.Find("CAT"))
            FuzzSupport::Fail("a file turned down still gives a meaning");
        return 0;
    }
    // Every word of an accepted file, a form through its base, has its text.
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        if (!definitions.Find(line.substr(0, tab)))
            FuzzSupport::Fail("an accepted word has no meaning: " + line.substr(0, tab));
    }
    return 0;
}
