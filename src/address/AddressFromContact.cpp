/*
 * Copies an address book contact into the recipient that the address side is laid out from,
 * turning each honorific, the contact's own and those of the joint names in their order, into its
 * text.
 */
#include "address/AddressFromContact.h"

AddressRecipient RecipientOf(const Contact& contact)
{
    AddressRecipient recipient;
    recipient.person = {contact.familyName, contact.givenName, std::string(HonorificText(contact.honorific))};
    for (const JointName& joint : contact.jointNames)
        recipient.joint.push_back({joint.familyName, joint.givenName, std::string(HonorificText(joint.honorific))});
    recipient.postalCode = contact.postalCode;
    recipient.address1 = contact.address1;
    recipient.address2 = contact.address2;
    recipient.company = contact.company;
    recipient.department = contact.department;
    recipient.title = contact.title;
    recipient.country = contact.country;
    return recipient;
}
