/*
 * Looks up a sender item's registered text and cuts texts to buffer length.
 */
#include "card/SenderBlock.h"

#include "model/CHagiroDoc.h"
#include "model/ShiftJis.h"

std::string SenderBufferText(const std::string& text)
{
    return std::string(ShiftJisPrefix(text, kSenderTextBuffer - 1));
}

const std::string& SenderDatum(const SenderData& sender, int item)
{
    switch (item) {
    case SENDER_POSTAL: return sender.szPostal;
    case SENDER_ADDRESS: return sender.szAddress;
    case SENDER_NAME: return sender.szName;
    case SENDER_PHONE: return sender.szPhone;
    // Family names are indexed from SENDER_FAMILY1; at() throws for items outside them.
    default: return sender.szFamily.at(static_cast<size_t>(item - SENDER_FAMILY1));
    }
}
