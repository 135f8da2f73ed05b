/*
 * Copies each recorded call into every living Trace. Constructor and destructor enter and remove
 * the object in one process-wide list, and a single mutex guards both that list and the entries of
 * all traces.
 */
#include "platform/ado/Trace.h"

#include <QMutex>
#include <algorithm>
#include <vector>

namespace ado {
namespace {

QMutex g_mutex;
std::vector<Trace*> g_traces;

}  // namespace

Trace::Trace() {
    QMutexLocker lock(&g_mutex);
    g_traces.push_back(this);
}

Trace::~Trace() {
    QMutexLocker lock(&g_mutex);
    g_traces.erase(std::remove(g_traces.begin(), g_traces.end(), this), g_traces.end());
}

QStringList Trace::calls() const {
    // Walks entries_ directly: g_mutex is not recursive, so calling entries() under this lock
    // would deadlock.
    QMutexLocker lock(&g_mutex);
    QStringList out;
    for (const auto& e : entries_) out << e.text;
    return out;
}

QList<TraceEntry> Trace::entries() const {
    QMutexLocker lock(&g_mutex);
    return entries_;
}

void Trace::clear() {
    QMutexLocker lock(&g_mutex);
    entries_.clear();
}

void Trace::record(TraceEntry::Kind kind, const QString& text, const QList<com::Variant>& parameters) {
    QMutexLocker lock(&g_mutex);
    for (Trace* t : g_traces) t->entries_.append(TraceEntry{kind, text, parameters});
}

}  // namespace ado
