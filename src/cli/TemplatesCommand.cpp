// templates: the gallery's templates, one a line: name, kind, orientation (縦 or 横), tab-separated.
#include <iostream>

#include "card/TemplateGallery.h"
#include "cli/CliCommand.h"

namespace {

int ListTemplates(const std::vector<std::string>& args)
{
    if (!args.empty())
        return CliFail("usage: templates");
    for (const GalleryEntry& entry : GalleryEntries())
        std::cout << entry.name << '\t' << entry.kind << '\t'
                  << (entry.orientation == CardOrientation::Vertical ? "縦" : "横") << '\n';
    return 0;
}

const bool registered = RegisterCliCommand("templates", {"", ListTemplates});

}  // namespace
