#pragma once

namespace lianxia::data {

class Connection;

// Groups statements into one write to the file: all of them or none. Rolls back unless
// commit() was reached, so an error on the way leaves the file as it was.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

} // namespace lianxia::data
