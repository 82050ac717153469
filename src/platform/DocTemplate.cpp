/*
 * Splits a document type's string into fields and matches paths against its extension.
 */
#include "platform/DocTemplate.h"

DocTemplate::DocTemplate(int resourceId, const QString& docString, DocumentFactory document, FrameFactory frame,
                         ViewFactory view)
    : m_resourceId(resourceId), m_fields(docString.split(QLatin1Char('\n'))), m_document(std::move(document)),
      m_frame(std::move(frame)), m_view(std::move(view))
{}

QString DocTemplate::DocString(DocStringIndex index) const
{
    // A string with fewer fields yields an empty one.
    return index < m_fields.size() ? m_fields[index] : QString();
}

bool DocTemplate::MatchesExtension(const QString& path) const
{
    // An empty extension is refused first, since endsWith would accept it for every path.
    const QString extension = FilterExtension();
    return !extension.isEmpty() && path.endsWith(extension, Qt::CaseInsensitive);
}
