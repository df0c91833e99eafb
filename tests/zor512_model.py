#!/usr/bin/env python3
"""Second, independent model of the ZOR512 stream cipher (standard library only).

Run without arguments, it prints text records of the generator families, the
combiners, the key schedule step by step, the restart and enciphering and
deciphering; the C++ tool zor512_records prints the same records, and the test
compares both outputs line by line. The functions below are meant to be reused
(key file and file format models build on Engine).

Record format (all numbers hexadecimal with fixed width unless noted):
  kiss <N> <input> <step>: <result> <z> <w> <jsr> <jcong> <inc0> <inc1>
  mwc <N|gen> <input> <step>: <t:16> <index:decimal> <carry>
  mwc <N|gen> <input> ctx: <z> <w> <jsr> <jcong> <inc0> <inc1>
  mwc <N|gen> <input> x[<i:decimal>]=<16>        (entries that differ from the start)
  routine <N> s=<s>: <result> <z> <w> <jsr> <jcong> <inc0> <inc1>
  routine <N> s=<s> T[<j:decimal>]=<word>        (entries that differ from the start)
  combiner <N> <a> <b> <r>: <result>
  stir <y> <p> <j> <pass> <t> <key>: <new j as 3 hex digits>
  state <key> step <S>, followed by the lines of dump_state()
  restart <key> <a> <b>, followed by the lines of dump_state()
  encrypt|decrypt <key> <a> <b> <sizes> call <c> <offset:decimal>: <words...>

With the argument "keyfile" it prints the key file records instead (labels
are the hexadecimal UTF-8 bytes of the password):
  hash <password>: <32 hex digits>
  enginekey <password>: <8 words>
  keyfile <password> <key label>: <68 bytes as hex>
  loadkey <password> <key label>: <key bytes as hex>

With the argument "file" it prints the ZOR512 file format and text records:
  file encrypt|decrypt <key label> <length:decimal> <offset:decimal>: <up to 64 bytes as hex>
  text encrypt|decrypt <text label>: <UTF-16 code units>
"""

import hashlib
import sys

M32 = 0xFFFFFFFF
M64 = 0xFFFFFFFFFFFFFFFF

LCG_A = [16411, 16417, 16421, 16427, 16433, 16447, 16451, 16453,
         16477, 16481, 16487, 16493, 16519, 16529, 16547, 16553]
LCG_M = [2147483647, 2147483629, 2147483587, 2147483579, 2147483563, 2147483549, 2147483543, 2147483497,
         2147483489, 2147483477, 2147483423, 2147483399, 2147483353, 2147483323, 2147483269, 2147483249]

# (mask, minus) of the sixteen numbered multiply-with-carry generators.
MWC_PARAMS = [(0x7FFE, False), (0xBFFE, True), (0xDFFE, False), (0xEFFE, True),
              (0xF7FE, False), (0xFBFE, True), (0xFDFE, False), (0xFEFE, True),
              (0xF7FE, False), (0xFBFE, True), (0xFDFE, False), (0xFEFE, True),
              (0xFF7E, False), (0xFFBE, True), (0xFFDE, False), (0xFFEE, True)]
MWC_GENERATOR = 'gen'  # the key schedule's own writing generator

# The engine's combiner table: four enciphering combiners, then their inverses.
COMBINER_ORDER = [0, 1, 4, 6, 2, 3, 5, 7]


# ---------------------------------------------------------------- small helpers

def rotl(x, r):
    r %= 32
    x &= M32
    if r == 0:
        return x
    return ((x << r) | (x >> (32 - r))) & M32


def rotr(x, r):
    r %= 32
    x &= M32
    if r == 0:
        return x
    return ((x >> r) | (x << (32 - r))) & M32


def h8(v):
    return '%08x' % (v & M32)


def h16(v):
    return '%016x' % (v & M64)


def words_from_le_bytes(data):
    """Little-endian unsigned 32-bit words of a byte string (length a multiple of 4)."""
    return [int.from_bytes(data[i:i + 4], 'little') for i in range(0, len(data) - len(data) % 4, 4)]


def le_bytes_from_words(words):
    return b''.join((w & M32).to_bytes(4, 'little') for w in words)


# ---------------------------------------------------------------- KISS family

class KissContext:
    __slots__ = ('z', 'w', 'jsr', 'jcong', 'inc0', 'inc1')

    def __init__(self, z=0, w=0, jsr=0, jcong=0, inc0=0, inc1=0):
        self.z, self.w, self.jsr, self.jcong, self.inc0, self.inc1 = z, w, jsr, jcong, inc0, inc1

    def copy(self):
        return KissContext(self.z, self.w, self.jsr, self.jcong, self.inc0, self.inc1)

    def fields(self):
        return (self.z, self.w, self.jsr, self.jcong, self.inc0, self.inc1)

    def text(self):
        return ' '.join(h8(v) for v in self.fields())


def kiss(n, c):
    """KISS generator number n (0..31) on context c; advances c."""
    z = c.z
    if n & 8:
        z = (36969 * (z & 0xFFFF) - (z >> 16)) & M32
    else:
        z = (36969 * (z & 0xFFFF) + (z >> 16)) & M32
    w = c.w
    if n & 4:
        w = (18000 * (w & 0xFFFF) - (w >> 16)) & M32
    else:
        w = (18000 * (w & 0xFFFF) + (w >> 16)) & M32
    jcong = (69069 * c.jcong + (c.inc1 if n & 16 else c.inc0)) & M32
    jsr = c.jsr
    jsr ^= (jsr << 17) & M32
    jsr ^= jsr >> 13
    jsr ^= (jsr << 5) & M32
    c.z, c.w, c.jcong, c.jsr = z, w, jcong, jsr
    m = ((z << 16) - w if n & 2 else (z << 16) + w) & M32
    return ((m ^ jcong) - jsr if n & 1 else (m ^ jcong) + jsr) & M32


# ---------------------------------------------------------------- multiply-with-carry family

class MwcContext:
    __slots__ = ('index', 'x', 'carry')

    def __init__(self):
        self.index = 0
        self.x = [0] * 512
        self.carry = 0

    def copy(self):
        m = MwcContext()
        m.index, m.x, m.carry = self.index, list(self.x), self.carry
        return m


def mwc(n, p, g, c):
    """Numbered generator n (0..15) or MWC_GENERATOR on p, with KISS number g on context c.

    Returns the full 64-bit step value t."""
    if n == MWC_GENERATOR:
        mask, minus, store = 0xFFFE, False, True
    else:
        (mask, minus), store = MWC_PARAMS[n], False
    u = kiss(g, c) & mask
    a = (u + 611373678) & M32
    t = (a * p.x[p.index]) & M64
    t = (t - p.carry) & M64 if minus else (t + p.carry) & M64
    p.carry = t >> 32
    old = p.index
    p.index = old - 1 if old > 0 else 511
    if store:
        p.x[old - 1 if old > 0 else 0] = t
    return t


# ---------------------------------------------------------------- mixing routines

def routine(n, c, s, K, T):
    """Mixing routine n (0..15): context c, word s, K a list of 32 KISS numbers, T the 512-word table."""
    s &= M32
    if n in (1, 9):
        G = K[rotl((c.w - s) & M32, s % 16) % 32]
    elif n in (4, 12):
        G = K[rotr((c.w - s) & M32, s % 16) % 32]
    else:
        G = K[s % 32]
    g = kiss(G, c)
    i = g & 511
    j = (g >> 16) & 15
    Ti, Tj = T[i], T[j]

    def A(v):
        return LCG_A[v % 16]

    if n == 0:
        v = Ti * A(Tj) + s
    elif n == 1:
        v = Tj + s + Ti
    elif n == 2:
        v = Tj - s - Ti
    elif n == 3:
        v = Ti * s + A(Tj) * Tj
    elif n == 4:
        v = ((Ti * s) & M32) ^ Tj
    elif n == 5:
        g2 = kiss(G, c)
        v = Ti * s + A(Tj) * Tj - T[g2 & 511]
    elif n == 6:
        v = A(Ti) * s + Ti + A(Tj) * Tj
    elif n == 7:
        g2 = kiss(G, c)
        g3 = kiss(G, c)
        v = Ti * s + A(Tj) * Tj - g3 * T[g2 & 511]
    elif n == 8:
        v = Ti * A(Tj) - s
    elif n == 9:
        v = Tj - s + Ti
    elif n == 10:
        v = Tj + s - Ti
    elif n == 11:
        v = A(Tj) * Tj - Ti * s
    elif n == 12:
        v = ((Tj * s) & M32) ^ Ti
    elif n == 13:
        g2 = kiss(G, c)
        v = Tj * s + Ti * A(Tj) - T[g2 & 511]
    elif n == 14:
        v = A(Ti) * s + A(Tj) * Ti + Tj
    else:
        g2 = kiss(G, c)
        g3 = kiss(G, c)
        v = Tj * s + Ti * A(Tj) - g3 * T[g2 & 511]
    v &= M32
    if n in (4, 12):
        r = v
    else:
        r = v % LCG_M[kiss(G, c) % 16]
    T[j] = r
    c.z = c.z ^ s ^ r
    return r


# ---------------------------------------------------------------- combiners

def combiner(n, a, b, r):
    a &= M32
    b &= M32
    if n == 0:
        return rotl(a + b, r)
    if n == 1:
        return rotl(a ^ b, r)
    if n == 2:
        return (rotr(a, r) - b) & M32
    if n == 3:
        return rotr(a, r) ^ b
    if n == 4:
        return rotl(a - b, r)
    if n == 5:
        return (rotr(a, r) + b) & M32
    if n == 6:
        return rotr(a ^ b, r)
    return rotl(a, r) ^ b


def stir_index(y, p, j, pass_, t, key_word):
    """The key schedule's new mixing index; a divisor that wraps to 0 counts as 1."""
    divisor = ((p >> 5) + j + 256 * pass_) & M32
    if divisor == 0:
        divisor = 1
    return ((y % divisor) + t + key_word) & 1023


# ---------------------------------------------------------------- engine

class Node:
    __slots__ = ('value', 'left', 'right')

    def __init__(self, value=0, left=-1, right=-1):
        self.value, self.left, self.right = value, left, right


class Engine:
    """The ZOR512 engine. K, R and G hold function numbers."""

    def __init__(self):
        self.keyed = False

    # -- key schedule

    def set_key(self, key_bytes, tweak=0, trace=None):
        """Keys the engine with 32 key bytes; trace(step) is called after steps 3 to 17."""
        key = words_from_le_bytes(bytes(key_bytes[:32]))
        tweak &= M32
        self.key = key
        # 1
        self.K = list(range(32))
        self.R = list(range(16))
        self.G = list(range(16))
        self.C = list(COMBINER_ORDER)
        # 2
        c = (((tweak >> 10) | 1) ^ 0xA55A55AA) & M32
        # 3
        self.key0 = KissContext(key[0], key[1], key[2], key[3], c, c)
        self.key1 = KissContext(key[4], key[5], key[6], key[7], c, c)
        self.savedA = KissContext()
        self.savedB = KissContext()
        self.spare = KissContext()
        self.savedSpare = KissContext()
        self.ctx = [KissContext(), KissContext()]
        self.mixing = [0] * 1024
        self.routine = [0] * 512
        self.route = [0] * 256
        self.route_pos = 0
        self.nodes = [Node() for _ in range(256)]
        self.node_count = 0
        self.mwc = MwcContext()
        self.savedMwc = MwcContext()
        self.keyed = True
        self._trace(trace, 3)
        ctx, K, key0, key1 = self.ctx, self.K, self.key0, self.key1
        # 4
        ctx[0] = key0.copy()
        ctx[1] = key1.copy()
        self._trace(trace, 4)
        # 5
        p = kiss(K[tweak % 16], ctx[tweak % 2])
        f = K[p % 16]
        u = kiss(f, ctx[(tweak % 2) ^ 1])
        key0.inc1 = u
        key1.inc1 = u
        self._trace(trace, 5)
        # 6
        y = 0
        for slot in range(32):
            x = kiss(f, ctx[(p >> 19) & 1])
            g = K[(x >> 3) & 31]
            y = kiss(g, key0)
            f = K[(y >> 3) & 31]
            p = kiss(f, key1)
            other = (y >> 11) & 31
            K[slot], K[other] = K[other], K[slot]
        self._trace(trace, 6)
        # 7
        mixing = self.mixing
        for i in range(1024):
            a = kiss(f, key0)
            b = kiss(f, key1)
            c1 = kiss(f, ctx[0])
            d = kiss(f, ctx[1])
            mixing[i] = (a + b + c1 + d + i) & M32
        self._trace(trace, 7)
        # 8
        j = tweak
        q = 0
        t = 0
        for pass_ in range(4):
            for i in range(1024):
                e = (kiss(f, ctx[(p >> 19) & 1]) + y) & M32
                g = K[(e >> ((y & 11) + 2)) & 31]
                y = kiss(g, key0)
                f = K[(y >> ((e & 11) + 4)) & 31]
                p = kiss(f, key1)
                o = (y >> 21) & 31
                K[i & 31], K[o] = K[o], K[i & 31]
                cb = self.C[kiss(f, ctx[(p >> 29) & 1]) & 3]
                s = (mixing[i] + tweak) & M32
                v = kiss(f, key0)
                r = kiss(f, key1) & 31
                t = combiner(cb, s, v, r)
                mixing[i] = t
                j = stir_index(y, p, j, pass_, t, key[i & 7])
                mixing[q], mixing[j] = mixing[j], mixing[q]
                q = (q + 1) & 1023
        self._trace(trace, 8)
        # 9: the last swap moved the last t from position q to position j
        w = mixing[j]
        for i in range(512):
            w = kiss(f, ctx[w & 1])
            self.routine[i] = w
            f = K[w & 31]
        self._trace(trace, 9)
        # 10
        for i in range(256):
            w = kiss(f, ctx[w & 1]) & 15
            self.route[i] = w
            f = K[w]
        self._trace(trace, 10)
        # 11
        self.node_count = 1
        self.route_pos = 0
        self._trace(trace, 11)
        # 12
        R, route = self.R, self.route
        for i in range(256):
            h = R[route[self.route_pos]]
            p = routine(h, ctx[p & 1], p, K, self.routine)
            a1, a2 = route[p & 255], route[self.route_pos]
            R[a1], R[a2] = R[a2], R[a1]
            self.route_pos = self.route_pos + 1 if self.route_pos <= 254 else 0
            hi = (kiss(f, ctx[i & 1]) + p) & M32
            lo = kiss(f, ctx[i & 1])
            self.nodes[i] = Node((hi << 32) | lo, -1, -1)
        self._trace(trace, 12)
        # 13
        for i in range(128):
            p = (self.tree_rng(0, (p + i) & M64, 64) + p) & M32
            f = K[(p >> 3) & 31]
            a = kiss(f, ctx[p & 1])
            route[a & 15] ^= a & 15
            b = kiss(f, ctx[a & 1])
            self.routine[p & 511] = (self.routine[p & 511] - b) & M32
            c1 = kiss(f, ctx[a & 1]) & 31
            d = kiss(f, ctx[(p >> 19) & 1])
            o = (d ^ p) & 31
            K[c1], K[o] = K[o], K[c1]
        self._trace(trace, 13)
        # 14
        m = self.mwc
        m.index = 511
        m.carry = 362436
        m.x = list(range(512))
        self._trace(trace, 14)
        # 15
        G = self.G
        b = 0
        for i in range(512):
            f = K[(p >> 3) & 31]
            a = kiss(f, ctx[p & 1])
            kiss(f, ctx[a & 1])
            b = kiss(f, ctx[a & 1])
            c1 = kiss(f, ctx[b & 1])
            G[c1 & 15], G[b & 15] = G[b & 15], G[c1 & 15]
            p = c1 & 15
        self._trace(trace, 15)
        # 16

        def step(g, c):
            return mwc(MWC_GENERATOR, m, g, c)

        a = kiss(f, ctx[b & 1])
        c2 = kiss(f, ctx[a & 1])
        t1 = step(K[(a >> 3) & 31], ctx[c2 & 1])
        g2 = K[(c2 >> 3) & 31]
        t2 = step(g2, ctx[t1 & 1])
        ctx[0].jcong ^= t1 & M32
        ctx[1].jcong ^= t2 & M32
        t3 = step(g2, ctx[t2 & 1])
        t4 = step(g2, ctx[t3 & 1])
        ctx[0].jcong ^= t3 & M32
        ctx[1].jcong ^= t4 & M32
        t5 = step(g2, ctx[t4 & 1])
        t6 = step(g2, ctx[t5 & 1])
        ctx[0].jsr ^= t5 & M32
        ctx[1].jsr ^= t6 & M32
        acc = t5 & M32
        for _ in range(512):
            acc = (acc + step(g2, ctx[acc & 1])) & M32
        self._trace(trace, 16)
        # 17
        self.savedA = ctx[0].copy()
        self.savedB = ctx[1].copy()
        self.spare = ctx[(acc >> 16) & 1].copy()
        self.savedSpare = self.spare.copy()
        self.savedMwc = m.copy()
        self.route_pos = 0
        self._trace(trace, 17)

    def _trace(self, trace, step):
        if trace is not None:
            trace(step)

    def tree_rng(self, index, seed, depth):
        ctx, K, T = self.ctx, self.K, self.routine
        node = self.nodes[index]
        f = K[seed & 31]
        a = kiss(f, ctx[(seed >> 9) & 1])
        b = kiss(f, ctx[a & 1])
        h = self.R[self.route[b & 255]]
        seed32 = seed & M32
        p = routine(h, ctx[b & 1], seed32, K, T)
        k = K[b & 31]
        q = routine(h, ctx[p & 1], seed32, K, T)
        node.value ^= (q + p * b) & M64
        y = node.value ^ b
        z = kiss(k, ctx[y & 1]) ^ y
        if z > node.value:
            near_is_left = True
            bit = (z >> 13) & 1
        else:
            near_is_left = False
            bit = (z >> 17) & 1
        d = routine(h, ctx[bit], ((z & M32) - seed32) & M32, K, T) ^ p
        e = kiss(k, ctx[(z >> 11) & 1])
        node.value ^= (e * d) & M64
        result = d ^ node.value
        g = K[node.value & 31]
        s = kiss(g, ctx[result & 1]) ^ z

        near = node.left if near_is_left else node.right
        if near >= 0:
            self.tree_rng(near, kiss(g, ctx[result & 1]), depth)
        elif self.node_count <= 255:
            new = self.node_count
            if near_is_left:
                node.left = new
            else:
                node.right = new
            self.node_count += 1
            if depth == 0:
                return (result + s) & M64
            depth -= 1
            self.tree_rng(new, kiss(g, ctx[result & 1]), depth)
        far = node.right if near_is_left else node.left
        if far >= 0:
            self.tree_rng(far, kiss(g, ctx[s & 1]), depth)
        return result

    # -- restart and enciphering

    def _check(self):
        if not self.keyed:
            raise RuntimeError('ZOR512 engine used before set_key.')

    def reset_context(self, a, b):
        self._check()
        a &= M32
        b &= M32
        ctx, K, m = self.ctx, self.K, self.mwc
        ctx[0] = self.savedA.copy()
        ctx[0].w = (self.key0.w - a) & M32
        ctx[1] = self.savedB.copy()
        ctx[1].jsr = (self.key1.jsr + a) & M32
        self.spare = self.savedSpare.copy()
        m.index = self.savedMwc.index
        m.carry = self.savedMwc.carry
        f = K[0]
        d0 = kiss(f, ctx[0])
        d1 = kiss(f, ctx[1])
        d = (d0 - d1) & M32
        t = kiss(f, ctx[(d ^ b) & 1])
        gen = self.G[(t >> 2) & 15]
        f = K[(t >> 7) & 31]
        m.carry ^= kiss(f, ctx[(t >> 17) & 1])
        acc = (t + b) & M32
        for i in range(8):
            v = mwc(gen, m, f, ctx[acc & 1])
            self.routine[2 * i] = v & M32
            self.routine[2 * i + 1] = v >> 32
            acc = (acc + v) & M32
            gen = self.G[(v >> 39) & 15]
            f = K[acc & 31]
        self.route_pos = (acc >> 5) & 255

    def _run(self, words, offset, n, decipher):
        self._check()
        ctx, K, m, mixing = self.ctx, self.K, self.mwc, self.mixing
        f = K[0]
        t = kiss(f, self.spare)
        gen = self.G[t & 15]
        h = mwc(gen, m, f, ctx[t & 1])
        self.route_pos = (h >> 32) & 255
        chain = h & M32
        prev = 0
        for i in range(n):
            cb = self.C[(4 if decipher else 0) + (chain & 3)]
            c = ctx[(chain >> 11) & 1]
            c.jsr ^= mixing[(chain >> 8) & 1023]
            k = ((mwc(gen, m, f, ctx[(chain >> 9) & 1]) ^ prev) + chain) & M32
            f = K[(k >> 3) & 31]
            r = kiss(f, ctx[k & 1]) & 31
            if decipher:
                words[offset + i] = combiner(cb, words[offset + i], k, r)
                prev = words[offset + i]
            else:
                prev = words[offset + i]
                words[offset + i] = combiner(cb, words[offset + i], k, r)
            if i % 16 == 7:
                self.route_pos = self.route_pos + 1 if self.route_pos <= 254 else 0
                k = routine(self.R[self.route[self.route_pos]], ctx[k & 1], prev, K, self.routine)
            chain = k

    def encrypt(self, words, offset=0, n=None):
        """Enciphers n words of the list in place, from offset."""
        self._run(words, offset, len(words) - offset if n is None else n, False)

    def decrypt(self, words, offset=0, n=None):
        self._run(words, offset, len(words) - offset if n is None else n, True)


# ---------------------------------------------------------------- key file

PASSWORD_HASH_SALT = '7c2e91a4-5b3d-4e8f-9a61-2d4c8b7f0e35'
KEY_FILE_MAGIC = b'ZORK'


def latin1_or_question(text):
    """One byte per UTF-16 unit: the character when Latin-1 holds it, else '?'."""
    out = bytearray()
    for ch in text:
        cp = ord(ch)
        if cp < 256:
            out.append(cp)
        else:
            out += b'?' * (2 if cp > 0xFFFF else 1)
    return bytes(out)


def password_hash(password):
    return hashlib.md5(latin1_or_question(password) + PASSWORD_HASH_SALT.encode('ascii')).hexdigest()


def key_file_engine_key(hash_text):
    """The first 16 hexadecimal digits in UTF-16 little-endian form."""
    return hash_text[:16].encode('utf-16-le')


def key_file_engine(password):
    e = Engine()
    e.set_key(key_file_engine_key(password_hash(password)), 0)
    return e


def key_file(e, key_text):
    """The 68 stored bytes of key_text (bytes, cut at its first NUL, 64 at most) under a key file engine."""
    key = key_text.split(b'\0')[0][:64]
    record = KEY_FILE_MAGIC + key + bytes(64 - len(key))
    words = words_from_le_bytes(record)
    e.reset_context(0, 0)
    e.encrypt(words, 0, 17)
    return le_bytes_from_words(words)


def open_key_file(e, stored):
    """The key bytes of a stored key file, or None for a wrong size or a wrong password."""
    if len(stored) != 68:
        return None
    words = words_from_le_bytes(stored)
    e.reset_context(0, 0)
    e.decrypt(words, 0, 17)
    record = le_bytes_from_words(words)
    if record[:4] != KEY_FILE_MAGIC:
        return None
    return record[4:].split(b'\0')[0]


# ---------------------------------------------------------------- file format and texts

FILE_PIECE = 512


def zor512_file(e, data, decipher=False):
    """A whole file: one restart, then one engine call per 512-byte piece over its whole words."""
    e.reset_context(0, 0)
    out = bytearray(data)
    for start in range(0, len(data), FILE_PIECE):
        piece = data[start:start + FILE_PIECE]
        n = len(piece) // 4
        words = words_from_le_bytes(piece[:4 * n])
        if decipher:
            e.decrypt(words, 0, n)
        else:
            e.encrypt(words, 0, n)
        out[start:start + 4 * n] = le_bytes_from_words(words)
    return bytes(out)


def utf16_length(text):
    return sum(2 if ord(ch) > 0xFFFF else 1 for ch in text)


def qt_from_ucs4(words):
    """The UTF-16 code units Qt makes of 32-bit words (QString::fromUcs4): a byte order mark as the first
    word is dropped, its byte-swapped form switches the rest to big-endian, and every value from 0x10000 up
    becomes a surrogate pair cut to 16 bits."""
    units = []
    big = False
    for i, w in enumerate(words):
        if i == 0 and w == 0x0000FEFF:
            continue
        if i == 0 and w == 0xFFFE0000:
            big = True
            continue
        if big:
            w = int.from_bytes(w.to_bytes(4, 'little'), 'big')
        if w >= 0x10000:
            units.append(((w >> 10) + 0xD7C0) & 0xFFFF)
            units.append((w % 0x400 + 0xDC00) & 0xFFFF)
        else:
            units.append(w)
    return units


def zor512_text(key_bytes, text, decipher=False, tweak=0):
    """The UTF-16 code units of the enciphered (or deciphered) text."""
    words = [ord(ch) for ch in text]
    words += [0] * (utf16_length(text) + 1 - len(words))
    e = Engine()
    e.set_key(key_bytes, tweak)
    e.reset_context(0, 0)
    n = min(128, utf16_length(text) + 1)
    if decipher:
        e.decrypt(words, 0, n)
    else:
        e.encrypt(words, 0, n)
    if 0 in words:
        words = words[:words.index(0)]
    return qt_from_ucs4(words)


# ---------------------------------------------------------------- records

def dump_state(e):
    out = []
    out.append('K ' + ' '.join(str(v) for v in e.K))
    out.append('R ' + ' '.join(str(v) for v in e.R))
    out.append('G ' + ' '.join(str(v) for v in e.G))
    for name, c in (('key0', e.key0), ('key1', e.key1), ('savedA', e.savedA), ('savedB', e.savedB),
                    ('workA', e.ctx[0]), ('workB', e.ctx[1]), ('spare', e.spare), ('savedSpare', e.savedSpare)):
        out.append('ctx %s %s' % (name, c.text()))
    for name, m in (('work', e.mwc), ('saved', e.savedMwc)):
        out.append('mwc %s %d %s' % (name, m.index, h8(m.carry)))
        for base in range(0, 512, 8):
            out.append('mwcx %s %03x: %s' % (name, base, ' '.join(h16(v) for v in m.x[base:base + 8])))
    for base in range(0, 1024, 16):
        out.append('mixing %03x: %s' % (base, ' '.join(h8(v) for v in e.mixing[base:base + 16])))
    for base in range(0, 512, 16):
        out.append('routine %03x: %s' % (base, ' '.join(h8(v) for v in e.routine[base:base + 16])))
    for base in range(0, 256, 32):
        out.append('route %02x: %s' % (base, ' '.join('%x' % v for v in e.route[base:base + 32])))
    out.append('position %d nodes %d' % (e.route_pos, e.node_count))
    return out


def dump_nodes(e):
    return ['node %d %s %d %d' % (i, h16(n.value), n.left, n.right) for i, n in enumerate(e.nodes)]


KISS_INPUTS = [
    ('a', KissContext(0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978, 0x87654321, 0x13579BDF)),
    ('b', KissContext(0xFFFFFFFF, 0x00000001, 0x80000000, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF)),
]


def kiss_records():
    out = []
    for n in range(32):
        for label, start in KISS_INPUTS:
            c = start.copy()
            for step in range(3):
                r = kiss(n, c)
                out.append('kiss %d %s %d: %s %s' % (n, label, step, h8(r), c.text()))
    return out


def mwc_inputs():
    """Two starting points: small x with a large carry (the minus sign wraps), and large x near index 0."""
    a = MwcContext()
    a.x = list(range(512))
    a.index = 3
    a.carry = 0xFFFFFFFF
    b = MwcContext()
    b.x = [(i * 0x9E3779B97F4A7C15 + 0x0123456789ABCDEF) & M64 for i in range(512)]
    b.index = 2
    b.carry = 362436
    return [('a', a), ('b', b)]


def mwc_records():
    out = []
    for n in list(range(16)) + [MWC_GENERATOR]:
        for label, start in mwc_inputs():
            m = start.copy()
            c = KissContext(0x2545F491, 0x6C078965, 0x5DEECE66, 0x27BB2EE6, 0x3C6EF372, 0xBB67AE85)
            g = 7 if label == 'a' else 26
            for step in range(8):
                t = mwc(n, m, g, c)
                out.append('mwc %s %s %d: %s %d %s' % (n, label, step, h16(t), m.index, h8(m.carry)))
            out.append('mwc %s %s ctx: %s' % (n, label, c.text()))
            for i in range(512):
                if m.x[i] != start.x[i]:
                    out.append('mwc %s %s x[%d]=%s' % (n, label, i, h16(m.x[i])))
    return out


ROUTINE_S = [0x00000000, 0x12345679, 0xFFFFFFFF, 0x8000000B, 0x0000001F]


def routine_records():
    out = []
    start_t = [(i * 0x9E3779B9 + 0x7F4A7C15) & M32 for i in range(512)]
    K = [(5 * i + 3) % 32 for i in range(32)]
    for n in range(16):
        for s in ROUTINE_S:
            T = list(start_t)
            c = KissContext(0xDEADBEEF, 0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210, 0x0F0F0F0F)
            r = routine(n, c, s, K, T)
            out.append('routine %d s=%s: %s %s' % (n, h8(s), h8(r), c.text()))
            for j in range(512):
                if T[j] != start_t[j]:
                    out.append('routine %d s=%s T[%d]=%s' % (n, h8(s), j, h8(T[j])))
    return out


COMBINER_AB = [(0x00000000, 0x00000000), (0x80000000, 0x00000001), (0xFFFFFFFF, 0x12345678),
               (0xDEADBEEF, 0xFFFFFFFF), (0x00000001, 0x80000000)]
COMBINER_R = [0, 1, 5, 31, 32, 33, 0xFFFFFFFF]


def combiner_records():
    out = []
    for n in range(8):
        for a, b in COMBINER_AB:
            for r in COMBINER_R:
                out.append('combiner %d %s %s %s: %s' % (n, h8(a), h8(b), h8(r), h8(combiner(n, a, b, r))))
    return out


STIR_CASES = [
    (0x12345678, 0x00000000, 0x00000000, 0, 0x00000001, 0x00000002),
    (0xFFFFFFFF, 0x0000001F, 0x00000000, 0, 0xFFFFFFFF, 0x00000000),
    (0x87654321, 0xFFFFFFFF, 0x000003FF, 3, 0x11111111, 0x22222222),
    (0x00000400, 0x00000020, 0xFFFFFFFF, 0, 0x00000000, 0x00000000),
    (0xCAFEBABE, 0x00012345, 0x00000200, 2, 0x0BADF00D, 0x76543210),
]


def stir_records():
    return ['stir %s %s %s %d %s %s: %03x' % (h8(y), h8(p), h8(j), ps, h8(t), h8(k), stir_index(y, p, j, ps, t, k))
            for (y, p, j, ps, t, k) in STIR_CASES]


def key_inputs():
    utf16 = '77d091ca676d258b'.encode('utf-16-le')
    return [
        ('zero', bytes(32), 0),
        ('count', bytes(range(32)), 0),
        ('ones', bytes([0xFF] * 32), 0),
        ('utf16', utf16, 0),
        ('count-tweak', bytes(range(32)), 0x12345),
    ]


CALL_SIZES = [[17], [128, 128, 0, 3], [1000]]


def plain_words(n):
    return [(i * 0x01000193 + 0x811C9DC5) & M32 for i in range(n)]


def format_words(words):
    return ' '.join(h8(v) for v in words)


def stream_records(e, label, a, b):
    out = []
    for sizes in CALL_SIZES:
        size_text = ','.join(str(v) for v in sizes)
        total = sum(sizes)
        for mode in ('encrypt', 'decrypt'):
            e.reset_context(a, b)
            words = plain_words(total)
            offset = 0
            for call, n in enumerate(sizes):
                if mode == 'encrypt':
                    e.encrypt(words, offset, n)
                else:
                    e.decrypt(words, offset, n)
                for base in range(offset, offset + n, 16):
                    end = min(base + 16, offset + n)
                    out.append('%s %s %s %s %s call %d %d: %s' % (mode, label, h8(a), h8(b), size_text, call, base,
                                                                  format_words(words[base:end])))
                if n == 0:
                    out.append('%s %s %s %s %s call %d %d:' % (mode, label, h8(a), h8(b), size_text, call, offset))
                offset += n
            # The model checks its own round trip; a failure is a model fault, not a record.
            e.reset_context(a, b)
            back = list(words)
            offset = 0
            for n in sizes:
                if mode == 'encrypt':
                    e.decrypt(back, offset, n)
                else:
                    e.encrypt(back, offset, n)
                offset += n
            if back != plain_words(total):
                raise AssertionError('round trip failed for %s %s' % (label, size_text))
    return out


def engine_records():
    out = []
    for label, key, tweak in key_inputs():
        e = Engine()

        def trace(step, e=e, label=label):
            out.append('state %s step %d' % (label, step))
            out.extend(dump_state(e))
            if step >= 12:
                out.extend(dump_nodes(e))

        e.set_key(key, tweak, trace)
        restarts = [(0, 0)]
        if tweak:
            restarts.append((0x12345678, 0x9ABCDEF0))
        for a, b in restarts:
            e.reset_context(a, b)
            out.append('restart %s %s %s' % (label, h8(a), h8(b)))
            out.extend(dump_state(e))
            out.extend(stream_records(e, label, a, b))
    return out


def all_records():
    return (kiss_records() + mwc_records() + routine_records() + combiner_records() + stir_records()
            + engine_records())


KEY_FILE_PASSWORDS = ['password', '', '\u20acuro', 'p\u00e4ssw\u00f6rd', '\U0001F600 smile']
KEY_FILE_KEYS = [
    ('count', bytes(range(1, 65))),
    ('high', bytes((i * 37) % 255 + 1 for i in range(64)) + b'tail beyond 64'),
    ('short', b'abc'),
]


def keyfile_records():
    out = []
    for password in KEY_FILE_PASSWORDS:
        label = password.encode('utf-8').hex()
        h = password_hash(password)
        out.append('hash %s: %s' % (label, h))
        out.append('enginekey %s: %s' % (label, format_words(words_from_le_bytes(key_file_engine_key(h)))))
        e = key_file_engine(password)
        keys = KEY_FILE_KEYS if password == 'password' else KEY_FILE_KEYS[:1]
        for key_label, key in keys:
            stored = key_file(e, key)
            out.append('keyfile %s %s: %s' % (label, key_label, stored.hex()))
            out.append('loadkey %s %s: %s' % (label, key_label, open_key_file(e, stored).hex()))
    return out


FILE_LENGTHS = [0, 1, 3, 4, 511, 512, 513, 515, 1024, 1027, 2100]
FILE_KEYS = [
    ('drive', bytes((i * 73) % 255 + 1 for i in range(64))),
    ('archive', b'0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/'),
]
TEXT_KEY = b'0123456789abcdefghijklmnopqrstuv'
TEXTS = [
    ('ascii200', ''.join(chr(0x21 + (i * 7) % 94) for i in range(200))),
    ('address', 'https://accounts.example.com/login?user=m\u00fcller'),
    ('astral', 'key \U0001F511 \u00e9t\u00e9'),
    ('empty', ''),
]


def file_bytes(length):
    return bytes((i * 131 + 7) & 0xFF for i in range(length))


def file_records():
    out = []
    for key_label, key in FILE_KEYS:
        e = Engine()
        e.set_key(key[:32], 0)
        for length in FILE_LENGTHS:
            data = file_bytes(length)
            for mode in ('encrypt', 'decrypt'):
                result = zor512_file(e, data, mode == 'decrypt')
                if zor512_file(e, result, mode == 'encrypt') != data:
                    raise AssertionError('file round trip failed for %s %d' % (key_label, length))
                if length == 0:
                    out.append('file %s %s 0 0:' % (mode, key_label))
                for offset in range(0, length, 64):
                    out.append('file %s %s %d %d: %s' % (mode, key_label, length, offset,
                                                         result[offset:offset + 64].hex()))
    for text_label, text in TEXTS:
        for mode in ('encrypt', 'decrypt'):
            units = zor512_text(TEXT_KEY, text, mode == 'decrypt')
            out.append('text %s %s: %s' % (mode, text_label, ' '.join('%04x' % u for u in units)))
    return out


def main():
    sys.setrecursionlimit(10000)
    out = sys.stdout
    mode = sys.argv[1] if len(sys.argv) > 1 else 'engine'
    records = {'engine': all_records, 'keyfile': keyfile_records, 'file': file_records}
    if mode not in records:
        sys.stderr.write('usage: zor512_model.py [engine|keyfile|file]\n')
        return 2
    for line in records[mode]():
        out.write(line + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
