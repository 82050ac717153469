/*
 * Hands the folder to the document, which has no setter for it.
 */
#include "browsers/CGdoc.h"

CGdoc::CGdoc(QString folder, QObject* parent) : Document(parent), m_folder(std::move(folder)) {}
