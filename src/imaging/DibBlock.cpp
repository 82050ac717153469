#include "imaging/DibBlock.h"

DibBlock DibBlock::Allocate(size_t size)
{
    DibBlock block;
    if (size == 0 || size > kMaxBytes)
        return block;
    // calloc lets large blocks arrive as fresh zero pages instead of being cleared by hand.
    block.m_bytes.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
    if (block.m_bytes)
        block.m_size = size;
    return block;
}
