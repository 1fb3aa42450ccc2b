#pragma once
// The fields of the database's records as named in its JSON form, each described once as a walk
// that a visitor runs: writing the JSON, reading it back, or comparing two databases field by
// field. A visitor offers:
//   Number(key, v)          an unsigned field of its own width
//   Word(key, v)            a 32-bit word whose bit fields follow as Bits
//   Bits(key, word, group)  a bit field of the word before it (a view: the word holds it too)
//   Hex(key, bytes)         a byte field
//   NameText(key, bytes)    the name field before it as text (a view of the same bytes)
//   Numbers(key, values)    a fixed array of numbers
//   HexList(key, values)    a fixed array of byte fields
//   Members(key, members, count)  the first `count` members of a group
#include "database/model/ChannelDatabase.h"

namespace velmor2
{

template <class V, class S> void WalkSettingsFields(V& v, S& s)
{
    v.Number("word0", s.word0);
    v.Number("word1", s.word1);
    v.Number("word2", s.word2);
    v.Hex("text12", s.text12);
    v.Hex("text8", s.text8);
    v.Number("options", s.options);
    v.Number("options2", s.options2);
    v.Number("byte0", s.byte0);
    v.Number("byte1", s.byte1);
    v.Number("groupCount", s.groupCount);
    v.Number("currentGroup", s.currentGroup);
    v.Number("byte4", s.byte4);
    v.Number("byte5", s.byte5);
    v.Number("byte6", s.byte6);
    v.Number("byte7", s.byte7);
    v.Number("byte8", s.byte8);
    v.Number("satelliteCount", s.satelliteCount);
    v.Number("transponderCount", s.transponderCount);
    v.Number("serviceCount", s.serviceCount);
    v.Number("currentSatellite", s.currentSatellite);
    v.Number("currentTransponder", s.currentTransponder);
    v.Number("currentService", s.currentService);
    v.Number("half0", s.half0);
    v.Number("half1", s.half1);
    v.Number("half2", s.half2);
    v.Number("half3", s.half3);
    v.Hex("bytes11", s.bytes11);
    v.Number("word3", s.word3);
    v.Hex("bulk16k", s.bulk16k);
    v.Number("pair0", s.pair0);
    v.Number("pair1", s.pair1);
    v.Hex("bulk256", s.bulk256);
    v.Numbers("groupHalf", s.groupHalf);
    v.Numbers("groupWord", s.groupWord);
}

template <class V, class Sat> void WalkSatelliteFields(V& v, Sat& s)
{
    v.Word("flags", s.flags);
    v.Bits("mode", s.flags, SatFlags::mode);
    v.Bits("active", s.flags, SatFlags::active);
    v.Bits("selected", s.flags, SatFlags::selected);
    v.Bits("code", s.flags, SatFlags::code);
    v.Bits("flag21", s.flags, SatFlags::flag21);
    v.Number("satAux16", s.satAux16);
    v.Number("satAux8", s.satAux8);
    v.Hex("name", s.name);
    v.NameText("nameText", s.name);
    v.Word("lnbFlags", s.lnbFlags);
    v.Bits("tuneFlag0", s.lnbFlags, LnbFlags::tuneFlag0);
    v.Bits("lnbType", s.lnbFlags, LnbFlags::lnbType);
    v.Bits("diseqcPort", s.lnbFlags, LnbFlags::diseqcPort);
    v.Bits("tone22k", s.lnbFlags, LnbFlags::tone22k);
    v.Bits("lnb12V", s.lnbFlags, LnbFlags::lnb12V);
    v.Bits("motor", s.lnbFlags, LnbFlags::motor);
    v.Bits("tuneFlag9", s.lnbFlags, LnbFlags::tuneFlag9);
    v.Number("lnbAux8", s.lnbAux8);
    v.Number("lnbFreqHigh", s.lnbFreqHigh);
    v.Number("lnbFreqLow", s.lnbFreqLow);
}

template <class V, class Tp> void WalkTransponderFields(V& v, Tp& t)
{
    v.Word("flags", t.flags);
    v.Bits("flag0", t.flags, TpFlags::flag0);
    v.Bits("satelliteIndex", t.flags, TpFlags::satelliteIndex);
    v.Bits("polarisation", t.flags, TpFlags::polarisation);
    v.Bits("fieldA", t.flags, TpFlags::fieldA);
    v.Bits("fieldB", t.flags, TpFlags::fieldB);
    v.Bits("fieldC", t.flags, TpFlags::fieldC);
    v.Number("frequency", t.frequency);
    v.Number("symbolRate", t.symbolRate);
    v.Number("tpAux1", t.tpAux1);
    v.Number("tpAux2", t.tpAux2);
    v.Number("tpAux3", t.tpAux3);
    v.Hex("tag", t.tag);
}

template <class V, class Svc> void WalkServiceFields(V& v, Svc& s)
{
    v.Word("flags", s.flags);
    v.Bits("transponderIndex", s.flags, SvcFlags::transponderIndex);
    v.Bits("serviceType", s.flags, SvcFlags::serviceType);
    v.Bits("scramble", s.flags, SvcFlags::scramble);
    v.Bits("locked", s.flags, SvcFlags::locked);
    v.Bits("flagsAuxA", s.flags, SvcFlags::flagsAuxA);
    v.Bits("ageLimit", s.flags, SvcFlags::ageLimit);
    v.Bits("flagsAuxB", s.flags, SvcFlags::flagsAuxB);
    v.Bits("flagsAuxC", s.flags, SvcFlags::flagsAuxC);
    v.Hex("name", s.name);
    v.NameText("nameText", s.name);
    v.Number("pmtPid", s.pmtPid);
    v.Number("videoPid", s.videoPid);
    v.Number("pcrPid", s.pcrPid);
    v.Number("teletextPid", s.teletextPid);
    v.Numbers("audioPids", s.audioPids);
    v.HexList("audioLanguages", s.audioLanguages);
    v.Number("extraPid", s.extraPid);
    v.Hex("secondLanguage", s.secondLanguage);
    v.Number("serviceId", s.serviceId);
    v.Number("auxWord", s.auxWord);
    v.Hex("blockA", s.blockA);
    v.Hex("blockB", s.blockB);
}

template <class V, class G> void WalkGroupFields(V& v, G& g)
{
    v.Hex("name", g.name);
    v.NameText("nameText", g.name);
    v.Number("count", g.count);
    v.Members("members", g.members, g.count);
}

} // namespace velmor2
