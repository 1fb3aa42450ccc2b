#!/usr/bin/env python3
"""Where a packet's time goes: reads the traces of one paced transfer (bench/line-trace/run.sh) and
prints, for each step of a packet's round, the median, 10th and 90th percentile over the packets,
then the round against its line time (1027 bytes at 10 bit times each).

    steps.py receive|send EDITOR.log BOX.log [BAUD]
"""
import statistics
import sys

DATA_REQ, DATA_ACK, DATA_RCV_ACK = 0xE7, 0xE8, 0xEA

# One round of a packet, as (who, operation, what): a one-byte unit, or the packet's first or
# last piece on the line.
ROUNDS = {
    'receive': [('editor', 'W', DATA_REQ), ('box', 'R', DATA_REQ), ('box', 'W', 'last'), ('editor', 'R', 'last'),
                ('editor', 'W', DATA_ACK), ('box', 'R', DATA_ACK), ('box', 'W', DATA_RCV_ACK),
                ('editor', 'R', DATA_RCV_ACK), ('editor', 'W', DATA_REQ)],
    'send': [('box', 'W', DATA_REQ), ('editor', 'R', DATA_REQ), ('editor', 'W', 'first'), ('box', 'R', 'first'),
             ('box', 'W', DATA_ACK), ('editor', 'R', DATA_ACK), ('editor', 'W', DATA_RCV_ACK),
             ('box', 'R', DATA_RCV_ACK), ('box', 'W', DATA_REQ)],
}
NAMES = {DATA_REQ: 'DATA_REQ', DATA_ACK: 'DATA_ACK', DATA_RCV_ACK: 'DATA_RCV_ACK', 'first': 'packet',
         'last': "packet's last piece"}


def load(path, who):
    rows = [line.split() for line in open(path)]
    # The line is the descriptor with the most one-byte writes.
    writes = {}
    for at, took, op, fd, result, first in rows:
        if op == 'W' and result == '1':
            writes[fd] = writes.get(fd, 0) + 1
    line = max(writes, key=writes.get)
    events = [(int(at), who, op, int(result), int(first), int(took))
              for at, took, op, fd, result, first in rows if fd == line and int(result) > 0]
    return events


def main():
    direction, editor_log, box_log = sys.argv[1:4]
    baud = int(sys.argv[4]) if len(sys.argv) > 4 else 115200
    events = sorted(load(editor_log, 'editor') + load(box_log, 'box'))
    steps = ROUNDS[direction]
    start = steps[0]
    starts = [i for i, e in enumerate(events) if (e[1], e[2], e[3], e[4]) == (start[0], start[1], 1, start[2])]
    rounds = []
    for a, b in zip(starts, starts[1:]):
        span = events[a:b + 1]
        times, pos = [], 0
        for who, op, what in steps:
            found = None
            if what in ('first', 'last'):
                # The packet's pieces: from `pos` up to the next one-byte unit.
                pieces = []
                for j in range(pos, len(span)):
                    if span[j][3] == 1 and j > pos:
                        break
                    if span[j][1] == who and span[j][2] == op and span[j][3] > 1:
                        pieces.append(j)
                if pieces:
                    found = pieces[0] if what == 'first' else pieces[-1]
            else:
                for j in range(pos, len(span)):
                    if span[j][1] == who and span[j][2] == op and span[j][3] == 1 and span[j][4] == what:
                        found = j
                        break
            if found is None:
                break
            times.append(span[found][0])
            pos = found
        if len(times) == len(steps):
            rounds.append([(y - x) / 1000 for x, y in zip(times, times[1:])])
    if not rounds:
        sys.exit('no complete round of a packet in the traces')
    print(f'{direction}: {len(rounds)} rounds of a packet (of {len(starts) - 1}), microseconds')
    for k in range(len(steps) - 1):
        col = sorted(r[k] for r in rounds)
        (w1, o1, x1), (w2, o2, x2) = steps[k], steps[k + 1]
        what = f"{w1} {'writes' if o1 == 'W' else 'reads'} {NAMES[x1]} -> {w2} {'writes' if o2 == 'W' else 'reads'} {NAMES[x2]}"
        print(f'  {what:<68} median {statistics.median(col):9.1f}  p10 {col[len(col) // 10]:9.1f}  '
              f'p90 {col[9 * len(col) // 10]:9.1f}')
    totals = sorted(sum(r) for r in rounds)
    line = 1027 * 10 / baud * 1e6
    median = statistics.median(totals)
    print(f'  a round: median {median:.1f}, line time {line:.1f}, {median - line:.1f} more; payload '
          f'{100 * 1021 * 10 / baud * 1e6 / median:.2f}% of the wire at the median')
    for who in ('editor', 'box'):
        took = sorted(e[5] / 1000 for e in events if e[1] == who and e[2] == 'W' and e[3] == 1)
        print(f'  {who}: a one-byte write call takes {statistics.median(took):.1f} (median)')


main()
