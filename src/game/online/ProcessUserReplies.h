#pragma once
// The handlers of the real-time server's answers to the social and
// synchronisation requests of the user feature. Each reads the frame's
// "user" member and raises the social manager's event; a failure's "data"
// is read as the failure record. A "data" that is not the record throws,
// and the client drops the frame with one line.

#include <memory>
#include <string>

#include "core/JsonFields.h"
#include "online/IProcessDataServer.h"
#include "online/UserData.h"

// The body of a failure reply.
class ReceivedFailed {
public:
    std::string message;
};

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, ReceivedFailed& r) {
    JsonFields::Read(j, "message", r.message);
}

class ProcessGetCompareDataSuccess : public IProcessDataServer {
public:
    // The server's record of the player and the one it holds now.
    class WrapCompareData {
    public:
        UserData oldData;
        UserData currentData;
    };
    std::string GetActionName() const override { return "get_compare_data_success"; }
    void Process(const DataServerReceived& frame) override;
};

class ProcessGetCompareDataFailed : public IProcessDataServer {
public:
    std::string GetActionName() const override { return "get_compare_data_failed"; }
    void Process(const DataServerReceived& frame) override;
};

class ProcessLinkSocialAccountSuccess : public IProcessDataServer {
public:
    std::string GetActionName() const override { return "link_social_account_success"; }
    void Process(const DataServerReceived& frame) override;
};

class ProcessLinkSocialAccountFailed : public IProcessDataServer {
public:
    std::string GetActionName() const override { return "link_social_account_failed"; }
    void Process(const DataServerReceived& frame) override;
};

class ProcessLogOutSuccess : public IProcessDataServer {
public:
    std::string GetActionName() const override { return "log_out_social_account_success"; }
    void Process(const DataServerReceived& frame) override;
};

class ProcessLogOutFailed : public IProcessDataServer {
public:
    std::string GetActionName() const override { return "log_out_social_account_failed"; }
    void Process(const DataServerReceived& frame) override;
};

class ProcessSynchUserDataFailed : public IProcessDataServer {
public:
    std::string GetActionName() const override { return "synch_user_data_failed"; }
    void Process(const DataServerReceived& frame) override;
};
