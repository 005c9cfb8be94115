/*
 * Raises the shared change event with the standard count-up time.
 */
#include "economy/IResourceTarget.h"

void IResourceTarget::UpdateAmount(zentrik::sdk::RES_type type) { OnItemChange.Raise(type, kUpdateAmountDuration); }
