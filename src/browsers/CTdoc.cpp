#include "browsers/CTdoc.h"

CTdoc::CTdoc(QString folder, QObject* parent) : Document(parent), m_folder(std::move(folder)) {}
