// The rules of each bank's slip and remittance settings, one table of rows per check. Where a check is another
// one with a few differences, it is built from that one's rows.
#include "treasury/uBancoInterno.h"
#include <QDate>

namespace banco {

// ---------------------------------------------------------------- row builders
Regra Regra::Se(const Clausula& c) const
{
    // Works on a copy, so a builder's row can be chained as in Num(...).Se(...) and the original
    // stays ungated. Calling Se again replaces the first clause instead of adding one; ouSenao
    // keeps what it had, which for a fresh row is the default Sempre.
    Regra r = *this;
    r.se.a = c;
    return r;
}

Regra Regra::Se(const Clausula& c, const Clausula& ouSenao) const
{
    // Reuses the one-clause form for the first condition and then adds the alternative. Clauses
    // given this way are alternatives: in bcoT the daily interest row applies for interest notice
    // "P" or for fine notice "V".
    Regra r = Se(c);
    r.se.ouSenao = ouSenao;
    return r;
}

Regra Regra::Interrompe() const
{
    // Like Se, returns a changed copy. The flag makes the place of a row matter: what stands
    // before it has already run when it fails, and what stands after it is skipped.
    Regra r = *this;
    r.interrompe = true;
    return r;
}

namespace {

// Common start of the builders. Whatever is not passed keeps the defaults of Regra: no gate, no
// interruption, whole-text comparison and no named function. The meaning of texto depends on the
// type: a complete message for Req and the lists, but a label for Int, Num, Len and Max.
Regra bcoRegra(Regra::Tipo t, const QString& coluna, int n, const QString& texto)
{
    Regra r;
    r.tipo = t;
    r.coluna = coluna;
    r.n = n;
    r.texto = texto;
    return r;
}

// k travels in the same field n that holds the length in the other rows; it matters for Prefixo,
// and the other comparisons pass 0.
Regra bcoLista(const QString& coluna, Regra::Comparacao c, int k, const QStringList& codigos, const QString& mensagem)
{
    Regra r = bcoRegra(Regra::Lista, coluna, k, mensagem);
    r.comparacao = c;
    r.codigos = codigos;
    return r;
}

// Each operator uses only some of these fields: the list operators take valores and aparado, the
// value operators take n, and Preenchido needs the column alone. The builders below fill the rest
// with neutral values.
Clausula bcoClausula(Clausula::Op op, const QString& coluna, const QStringList& valores, qint64 n, bool aparado)
{
    Clausula c;
    c.op = op;
    c.coluna = coluna;
    c.valores = valores;
    c.n = n;
    c.aparado = aparado;
    return c;
}

} // namespace

Regra Req(const QString& coluna, const QString& mensagem) { return bcoRegra(Regra::Req, coluna, 0, mensagem); }
Regra Int(const QString& coluna, int n, const QString& rotulo) { return bcoRegra(Regra::Int, coluna, n, rotulo); }
Regra Num(const QString& coluna, int n, const QString& rotulo) { return bcoRegra(Regra::Num, coluna, n, rotulo); }
Regra Len(const QString& coluna, int n, const QString& rotulo) { return bcoRegra(Regra::Len, coluna, n, rotulo); }
Regra Max(const QString& coluna, int n, const QString& rotulo) { return bcoRegra(Regra::Max, coluna, n, rotulo); }

// Compares the whole text, so the codes must be spelled as the column stores them: with "09" in
// the list, "9" does not match. ValorEm is the choice when both spellings should pass.
Regra Em(const QString& coluna, const QStringList& codigos, const QString& mensagem)
{
    return bcoLista(coluna, Regra::Texto, 0, codigos, mensagem);
}

// The width k has to suit the longest code. With k = 1 a text "15" would be taken as "1"; with k =
// 2 it is compared as "15" and fails a list holding only "1".
Regra Prefixo(const QString& coluna, int k, const QStringList& codigos, const QString& mensagem)
{
    return bcoLista(coluna, Regra::Prefixo, k, codigos, mensagem);
}

// The codes have to be given with their leading zero, such as "02", because the comparison is made
// on two digits.
Regra DoisDigitos(const QString& coluna, const QStringList& codigos, const QString& mensagem)
{
    return bcoLista(coluna, Regra::DoisDigitos, 0, codigos, mensagem);
}

// Compares numbers rather than spellings, so "07" satisfies a list holding "7".
Regra ValorEm(const QString& coluna, const QStringList& codigos, const QString& mensagem)
{
    return bcoLista(coluna, Regra::Valor, 0, codigos, mensagem);
}

Regra Estagios(const QString& coluna, const QString& preenchido, const QString& rotuloInteiro,
               const QStringList& codigos, const QString& mensagem)
{
    // One row carries three texts: texto for the filled stage, rotuloInteiro for the whole-number
    // stage and mensagemLista for the list stage. Writing Req, Int and Em as separate rows would
    // let a single blank column be reported by more than one of them.
    Regra r = bcoRegra(Regra::Estagios, coluna, 0, preenchido);
    r.rotuloInteiro = rotuloInteiro;
    r.codigos = codigos;
    r.mensagemLista = mensagem;
    return r;
}

// The row has no column of its own, so bcoAcha and bcoTira cannot find it by the column its
// function checks. The function receives the running Avaliacao and can mark columns or execute
// further rows through it.
Regra Funcao(RegraNomeada f)
{
    Regra r;
    r.tipo = Regra::Nomeada;
    r.funcao = f;
    return r;
}

Clausula SeEm(const QString& coluna, const QStringList& valores, bool aparado)
{
    return bcoClausula(Clausula::Em, coluna, valores, 0, aparado);
}

Clausula SeForaDe(const QString& coluna, const QStringList& valores, bool aparado)
{
    return bcoClausula(Clausula::ForaDe, coluna, valores, 0, aparado);
}

Clausula SePreenchido(const QString& coluna) { return bcoClausula(Clausula::Preenchido, coluna, {}, 0, false); }
// The test is strict. As a text that is not a number counts as 0, SeValorMaior(coluna, 0) is false
// for a blank column.
Clausula SeValorMaior(const QString& coluna, qint64 n) { return bcoClausula(Clausula::ValorMaior, coluna, {}, n, false); }
Clausula SeValorNaoMaior(const QString& coluna, qint64 n)
{
    // Exact opposite of SeValorMaior for the same column and n, so a pair of rows gated by the two
    // has exactly one of them active. A blank column falls on this side when n is 0 or more.
    return bcoClausula(Clausula::ValorNaoMaior, coluna, {}, n, false);
}
Clausula SeValorIgual(const QString& coluna, qint64 n) { return bcoClausula(Clausula::ValorIgual, coluna, {}, n, false); }

// Both ends are included, and an empty list results when de is above ate. Faixa(1, 3) gives "1",
// "2", "3"; Faixa(1, 3, 2) gives "01", "02", "03". Use the width when the list is compared as text
// of two digits.
QStringList Faixa(int de, int ate, int largura)
{
    QStringList r;
    for (int i = de; i <= ate; ++i)
        r << QString("%1").arg(i, largura, 10, QChar('0'));
    return r;
}

// ---------------------------------------------------------------- rules that compare columns
namespace {

// BB: the cedente, as a number, is the account without its leading zeros
void bcoCedenteContaBB(Avaliacao& v)
{
    // Comparing as numbers drops the zeros: cedente "12345" matches account "00012345". The
    // fallbacks differ on purpose of the comparison, 0 against 1, so two blank columns do not
    // count as equal.
    if (InteiroOu(v.Texto("BCCODCEDENTE"), 0) == InteiroOu(v.Texto("NUMERO_CONTA_CORRENTE"), 1))
        return;
    v.Marca("BCCODCEDENTE", " O Código do Cedente deve ser igual ao Número da Conta Corrente sem os 0 a Esquerda.");
    // The second column is marked too, as either side may be the mistaken one, but with an empty
    // message so that the explanation is given once.
    v.Marca("NUMERO_CONTA_CORRENTE", {});
}

// BB: the agreement's length decides the width of the last nosso número
void bcoConvenioBB(Avaliacao& v)
{
    // The length is taken from the text as stored, with no trimming, so a blank inside or around
    // the agreement counts as a character.
    const int tamanho = v.Texto("CONTA_CNAB").size();
    if (tamanho != 4 && tamanho != 6 && tamanho != 7) {
        v.Marca("CONTA_CNAB", " O convênio deve ter 4 ou 6 ou 7 digítos.");
        // Without a valid agreement length there is no width to demand, so the last number is not
        // checked in this case.
        return;
    }
    const QString carteira = v.Texto("BCCNABCARTEIRABOLETO");
    // For 4 digits the number takes 7, and for 6 digits it takes 5, making 11 together; for 7
    // digits it takes 10, making 17. A 6-digit agreement under portfolio 16 or 18 is the
    // exception, with 17 digits for the number alone.
    const int n = tamanho == 4 ? 7 : tamanho == 7 ? 10 : (carteira == "16" || carteira == "18") ? 17 : 5;
    // Builds the row on the spot, since its width is known only now, and sends it through the same
    // evaluator as the table rows.
    v.Executa(Num("BCULTIMONN", n, "Último nosso número"));
}

void bcoCedenteContaItau(Avaliacao& v)
{
    // Compared as text, unlike the BB rule, so leading zeros count: "01234" and "1234" differ. Two
    // blank columns are equal here and are left to the Num rows that precede this one in the slip
    // check.
    if (v.Texto("BCCODCEDENTE") == v.Texto("NUMERO_CONTA_CORRENTE"))
        return;
    v.Marca("BCCODCEDENTE", " O Código do Cedente deve ser igual ao Número da Conta Corrente.");
    v.Marca("NUMERO_CONTA_CORRENTE", {});
}

// Sicredi: empty, this year or the year of 360 days ago, in two digits
void bcoAnoOperacaoSicredi(Avaliacao& v)
{
    const QString ano = v.Texto("BCCODOPERACAOCONTA");
    // Today comes from the validation target, not from the system clock, so the caller decides
    // which year is current. With hoje in March, 360 days back falls in the previous year and both
    // two-digit years are accepted.
    if (ano.isEmpty() || ano == v.alvo.hoje.toString("yy") || ano == v.alvo.hoje.addDays(-360).toString("yy"))
        return;
    v.Marca("BCCODOPERACAOCONTA",
            "Operação (Ano Corrente) deve estar vazio ou com o ano corrente ou ano anterior formatado em 2 casas");
}

// Santander 400: portfolio 5 with no collecting agency
void bcoCarteira5Santander(Avaliacao& v)
{
    // Both columns are trimmed first, so " 5" counts as portfolio 5 and an agency made only of
    // blanks counts as none.
    if (v.Texto("BCCNABCARTEIRA").trimmed() == "5" && v.Texto("BCCNABAGENCIACOBRANCA").trimmed().isEmpty())
        v.Marca("BCSEGUNDAINTRUCAO", "Segunda Instrução é inválida");
}

// Caixa SIGCB 240: the return days from 5 to 120 in three digits
void bcoDiasBaixaSIGCB(Avaliacao& v)
{
    const QString dias = v.Texto("BCCNABBAIXADIAS");
    // The return days are optional in this layout; only a value that was entered is judged.
    if (dias.isEmpty())
        return;
    // The fallback -1 lies outside the accepted range, so a text that is no number takes the same
    // branch as a number out of range.
    const qint64 n = InteiroOu(dias.trimmed(), -1);
    if (n >= 5 && n <= 120)
        v.Executa(Len("BCCNABBAIXADIAS", 3, "Dias Baixa"));
    else
        v.Marca("BCCNABBAIXADIAS", "Dias Baixa deve deve estar entre 5 e 120 dias");
}

// ---------------------------------------------------------------- slip blocks
Regras bcoH(int digitosAgencia = 1)
{
    // Opening rows of most slip checks. The agency digit has length 1 unless the caller says
    // otherwise, as Banrisul does with 2. The Sicredi check writes its own opening instead,
    // because its bank digit must be "X", which a whole-number row would not accept.
    return {Int("BCNUMERO", 3, "Número do banco"), Int("BCDVBANCO", 1, "Digito verificador do banco"),
            Int("COD_AGENCIA", 4, "Código da agência"),
            Int("BCDIGAGENCIA", digitosAgencia, "Digito verificador da agência")};
}

// Shared by every slip check, so a message or column changed here changes for all the banks at
// once. It holds only required-field rows.
const Regras bcoC{Req("BCCEDENTENOME", "Nome do cedente deve ser preenchido."),
                  Req("BCCEDENTECNPJ", "CNPJ do cedente deve ser preenchido."),
                  Req("BCMSGLOCALPGTO", "Mensagem do local de pagamento deve ser preenchido."),
                  Req("BCDOCUMENTOESPECIE", "A espécie do documento deve ser preenchido."),
                  Req("BCCNABIDTITULO", "O aceite deve ser preenchido.")};

// Closing rows shared by the slip checks. The fine notice chooses what is asked: "P" or "C" asks
// for the percentage, "V" for the value, and any other notice for neither, which is why the notice
// itself is required first. The gates trim blanks, so a stored "P " still opens its row.
const Regras bcoT{
    Num("BCPORTEBANCOVALOR", 0, "Valor do porte bancário"),
    Num("BCPORTEBANCOVALORMINIMO", 0, "Valor mínimo do porte bancário"),
    Req("BCAVISOMULTA", "A opção de aviso de multa deve ser preenchida."),
    Num("BCCNABMULTAPERC", 0, "O Percentual(%) da multa").Se(SeEm("BCAVISOMULTA", {"P", "C"}, true)),
    Num("BCCNABMULTAVALOR", 0, "O valor da multa").Se(SeEm("BCAVISOMULTA", {"V"}, true)),
    Req("BCIDVALORDOCUMENTO", "O tipo do valor do documento"),
    Req("BCAVISOJUROS", "A opção de aviso de juros"),
    // the interest is asked by the fine notice "V" as well, as the rule was written
    Num("BCCNABJUROSPERCDIA", 0, "O juros por dia").Se(SeEm("BCAVISOJUROS", {"P"}, true), SeEm("BCAVISOMULTA", {"V"}, true)),
};

// Keeps the order of the parts and of the rows inside them, which is the order of the check. The
// rows are copied, so the shared blocks are not altered by what a caller later does with the
// result.
Regras bcoJunta(std::initializer_list<Regras> partes)
{
    Regras r;
    for (const Regras& p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Used as a complete message in Req rows and also handed as the label to some Int rows, so a
// change of wording shows in both kinds of report.
const QString bcoCarteiraReq = "A carteira deve ser preenchido.";

// ---------------------------------------------------------------- remittance
Regras bcoSantander240()
{
    // Base of two more checks: CECRED 240 and Caixa SIGCB 400 copy these rows and adjust them by
    // column and type, so an edit here reaches all three. The layout row stays first so that a
    // blank layout ends the check with one complaint. Codes open the rows that depend on them:
    // protest code "1" asks for the protest days, while "9" is a valid code that leaves them
    // alone. Discount code "0" likewise drops the discount days and percentage. The 15 digits of
    // BCCNABNUMERO match the padding applied on leaving the edit.
    return {
        Req("BCCNABLAYOUT", "O Layout do CNAB deve ser preenchido.").Interrompe(),
        Num("BCCNABNUMERO", 15, "Código Transmissão do CNAB"),
        Int("BCCNABDENSIDADE", 0, "Número Sequêncial do Arquivo Remessa"),
        Req("NOME_BANCO", "O nome do banco deve ser preenchido."),
        Int("BCNUMERO", 3, "Número do banco"),
        Int("BCDVBANCO", 1, "Digito verificador do banco"),
        Int("COD_AGENCIA", 4, "Código da agência"),
        Int("BCDIGAGENCIA", 1, "Digito verificador da agência"),
        Int("NUMERO_CONTA_CORRENTE", 9, "Número da conta corrente"),
        Int("BCDIGAGENCIACONTA", 1, "Digito verificador da conta corrente"),
        Req("BCTIPOPESSOA", "Tipo da conta deve ser preenchido."),
        Max("BCCEDENTENOME", 30, "Nome do cedente"),
        Num("BCCEDENTECNPJ", 14, "CNPJ do cedente"),
        Max("BCCNABMENSAGEM1", 40, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 40, "Mensagem 2"),
        Int("BCCNABDESCONTOCODIGO", 1, "Código do desconto"),
        Em("BCCNABDESCONTOCODIGO", {"0", "1", "2", "3", "4"}, "Código do desconto é inválido"),   // ours
        Num("BCCNABDESCONTODIAS", 0, "Dias para desconto").Se(SeForaDe("BCCNABDESCONTOCODIGO", {"0"})),
        Num("BCCNABDESCONTOPERC", 0, "Percentual para desconto").Se(SeForaDe("BCCNABDESCONTOCODIGO", {"0"})),
        Int("BCCNABJUROSCODIGO", 1, "Código dos juros"),
        Em("BCCNABJUROSCODIGO", Faixa(1, 6), "Código dos juros é inválido"),
        Num("BCCNABJUROSPERCDIA", 0, "Juros por dia (%)").Se(SeForaDe("BCCNABJUROSCODIGO", {"3"})),
        Int("BCCNABPROTCODIGO", 1, "Código do protesto"),
        Em("BCCNABPROTCODIGO", {"0", "1", "2", "3", "9"}, "Código do protesto é inválido"),
        Int("BCCNABPROTDIAS", 1, "Dias para protesto").Se(SeEm("BCCNABPROTCODIGO", {"1", "2"})),
        Req("BCCNABBAIXACODIGO", "O código de baixa deve ser preenchido."),
        Int("BCCNABBAIXADIAS", 1, "Dias para baixa").Se(SeEm("BCCNABBAIXACODIGO", {"1"})),
        Req("BCCNABORIGEMDADOS", "A origem dos dados deve ser preenchida."),
        Int("BCCNABESPECIETITULO", 0, "Espécie do título"),
        Em("BCCNABESPECIETITULO", {"2", "4", "7", "30", "12", "13", "17", "20", "97", "98"}, "Espécie do Título é inválida"),
        Req("BCCNABTIPODOCUMENTO", "Tipo do documento deve ser preenchido."),
        Int("BCCNABMOEDA", 0, "Código da moeda"),
        DoisDigitos("BCCNABMOEDA", {"00"}, "Código da moeda é inválido"),
        Int("BCCNABAGENCIACOBRANCA", 0, "Agência de cobrança").Se(SePreenchido("BCCNABAGENCIACOBRANCA")),
        Req("BCCNABFORMACADASTRO", "A forma do cadastro deve ser preenchida."),
        Req("BCCNABIDTITULO", "O aceite deve ser preenchido."),
        Num("BCCNABMULTAPERC", 0, "Multa (%)"),
        Int("TIPO_COBRANCA", 1, "Tipo de cobrança"),
        Em("TIPO_COBRANCA", {"1", "3", "4", "5", "6"}, "Tipo de cobrança é inválido"),
    };
}

// The type is part of the key because a column can have several rows: BCCNABDESCONTOCODIGO has an
// Int row and a list row. The first match is returned. The pointer leads into the vector, so it is
// good only until rows are inserted or erased, and it is null when nothing matches.
Regra* bcoAcha(Regras& r, const QString& coluna, Regra::Tipo t)
{
    for (Regra& x : r)
        if (x.coluna == coluna && x.tipo == t)
            return &x;
    return nullptr;
}

// Removes the first matching row only, and does nothing when there is none. A column's rows of
// other types stay, so dropping a check completely can take two calls, as for BCCNABJUROSCODIGO in
// the SIGCB 400 rows.
void bcoTira(Regras& r, const QString& coluna, Regra::Tipo t)
{
    for (auto i = r.begin(); i != r.end(); ++i)
        if (i->coluna == coluna && i->tipo == t) {
            r.erase(i);
            // Leaving at once matters: erase invalidates the iterator, so the loop could not go on
            // with it.
            return;
        }
}

// Differs from the Santander 240 rows in the account length alone, 8 digits in place of 9.
Regras bcoCECRED240()
{
    Regras r = bcoSantander240();
    // Relies on the base having an Int row for the account; bcoAcha would return null if that row
    // were removed or given another type there.
    bcoAcha(r, "NUMERO_CONTA_CORRENTE", Regra::Int)->n = 8;
    return r;
}

Regras bcoCaixaSIGCB400()
{
    // A fresh copy on each call, so the changes below do not reach the Santander check.
    Regras r = bcoSantander240();
    // Goes in third, after the layout row and the transmission code, so the layout row remains
    // first and can still stop the check. Inserting may move the whole vector, which is why it is
    // done before any pointer into it is kept.
    r.insert(r.begin() + 2, Num("BCCODCEDENTE", 7, "Código do cedente"));
    // Like the other bcoAcha lookups here, this needs the row to exist in the base. The account
    // goes from 9 digits to 6.
    bcoAcha(r, "NUMERO_CONTA_CORRENTE", Regra::Int)->n = 6;
    bcoTira(r, "BCCEDENTENOME", Regra::Max);
    // Only the list goes; the Int row of the discount code stays, so the code must still be a
    // one-digit number but may be outside the Santander values.
    bcoTira(r, "BCCNABDESCONTOCODIGO", Regra::Lista);
    // The next three removals belong together: with the interest code no longer checked, the
    // percentage that was gated by it goes as well.
    bcoTira(r, "BCCNABJUROSCODIGO", Regra::Int);
    bcoTira(r, "BCCNABJUROSCODIGO", Regra::Lista);
    bcoTira(r, "BCCNABJUROSPERCDIA", Regra::Num);
    // Taken after the last removal, since erasing rows would leave the pointer on a moved or
    // vanished one. The type asks for the list row, not the Int row of the same column.
    Regra* especie = bcoAcha(r, "BCCNABESPECIETITULO", Regra::Lista);
    // The comparison and the codes have to change together: the base compares whole text with "2",
    // this one compares two digits with "02".
    especie->comparacao = Regra::DoisDigitos;
    especie->codigos = {"02", "04", "07", "30", "12", "13", "17", "20", "97", "98"};
    // The base row already compares two digits, so replacing the accepted code is enough.
    bcoAcha(r, "BCCNABMOEDA", Regra::Lista)->codigos = {"09"};
    // Resets the gate to its default, so the collecting agency is checked even when blank; in the
    // base a blank one is skipped.
    bcoAcha(r, "BCCNABAGENCIACOBRANCA", Regra::Int)->se = {};
    return r;
}

Regras bcoSantander400()
{
    // Some columns have both a required row and a format row, with different texts, so a blank one
    // can be reported in two ways. The title kind is compared by value, which lets a zero-padded
    // "02" count as 2. BCCNABNUMERO is limited to 20 characters, the same width its edit is
    // formatted to under layout "1". The named rule comes last because it combines two columns,
    // portfolio and collecting agency, which a single table row cannot express.
    return {
        Max("BCCNABNUMERO", 20, "Código da Transmissão"),
        Req("BCCEDENTENOME", "Nome do cedente deve ser preenchido."),
        Req("BCNUMERO", "Número do Banco"),
        Max("BCCNABMENSAGEM1", 47, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 47, "Mensagem 2"),
        Num("BCCEDENTECNPJ", 14, "CNPJ Inválido"),
        Req("BCCEDENTECNPJ", "CNPJ do cedente deve ser preenchido."),
        Int("COD_AGENCIA", 4, "Agência"),
        Int("BCCNABCODIGOMOVIMENTO", 0, "Cód. Movimento"),
        Int("BCCNABESPECIETITULO", 0, "Espécie do título"),
        ValorEm("BCCNABESPECIETITULO", {"1", "2", "3", "5", "6", "7"}, "Espécie do Título é inválida"),
        Int("BCSEGUNDAINTRUCAO", 2, "Segunda Instrução"),
        Em("BCSEGUNDAINTRUCAO", {"0", "2", "3", "4", "6", "7", "8"}, "Segunda Instrução é inválida"),
        Req("COD_AGENCIA", "Agência"),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
        Int("NUMERO_CONTA_CORRENTE", 8, "Número da conta corrente"),
        Req("NUMERO_CONTA_CORRENTE", "Conta Corrente"),
        Num("BCCNABMULTAPERC", 0, "Multa (%)"),
        Int("BCCNABCARTEIRA", 1, "Código Carteira"),
        Funcao(bcoCarteira5Santander),
    };
}

Regras bcoCaixaSIGCB240()
{
    // The discount rows open only for a code above 0, so a blank code is reported by its own Req
    // row and does not also demand days and percentage. Protest days have a maximum of 3
    // characters in any case, but must be a number only for protest code 1. Several one-character
    // codes are compared with k = 2 so that a longer text such as "10" is not accepted as "1". The
    // return days go through a named rule because they join a range with a width.
    return {
        Int("BCNUMERO", 3, "Número do banco"),
        Int("BCCODCEDENTE", 6, "Código do cedente"),
        Req("BCCEDENTECNPJ", "CNPJ do cedente deve ser preenchido."),
        Int("COD_AGENCIA", 4, "Código da agência"),
        Int("BCDIGAGENCIA", 1, "Digito verificador da agência"),
        Int("BCCNABDENSIDADE", 0, "Número Sequêncial do Arquivo Remessa"),
        Max("BCCNABDENSIDADE", 6, "Número Sequêncial do Arquivo Remessa"),
        Req("BCCEDENTENOME", "Nome Cedente"),
        Req("NOME_BANCO", "Nome Banco"),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
        Max("BCCNABMENSAGEM1", 40, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 40, "Mensagem 2"),
        Int("BCCNABCARTEIRA", 1, "Código Carteira"),
        Prefixo("BCCNABCARTEIRA", 1, {"1", "3", "4"}, "Tipo Cobrança deve ser 1, 3 ou 4"),
        Int("BCCNABESPECIETITULO", 0, "Espécie do título"),
        Req("BCCNABIDTITULO", "Aceite"),
        Int("BCCNABJUROSCODIGO", 1, "Código Juros"),
        Int("BCCNABFORMACADASTRO", 1, "Forma de Cadastro"),
        Int("BCCNABIDBLOQUETO", 1, "Identificação Bloqueto"),
        Int("BCCNABTIPODOCUMENTO", 1, "Tipo do Documento"),
        Max("BCCNABPROTDIAS", 3, "Dias Protesto"),
        Int("BCCNABBAIXACODIGO", 1, "Código Baixa"),
        Int("BCCNABCONVENIOCOMPLETO", 6, "Convênio Completo"),
        Int("TIPO_COBRANCA", 0, "Tipo Cobrança"),
        Prefixo("TIPO_COBRANCA", 1, {"1", "2", "3", "4"}, "Tipo Cobrança deve ser 1, 2, 3 ou 4"),
        Int("BCCNABCODIGOMOVIMENTO", 0, "Código do Movimento"),
        ValorEm("BCCNABCODIGOMOVIMENTO", {"1", "2", "3", "4"}, "Código do Movimento deve ser 1, 2, 3 ou 4"),
        Req("BCCNABFORMACADASTRO", "Forma de Cadastro"),
        Req("BCCNABTIPODOCUMENTO", "Tipo do Documento"),
        Req("BCCNABDESCONTOCODIGO", "Código Desconto"),
        Prefixo("BCCNABDESCONTOCODIGO", 2, {"0", "1", "2"}, "Código do Desconto deve ser 0, 1 ou 2"),
        Int("BCCNABDESCONTODIAS", 0, "Dias para desconto").Se(SeValorMaior("BCCNABDESCONTOCODIGO", 0)),
        Num("BCCNABDESCONTOPERC", 0, "% Desconto").Se(SeValorMaior("BCCNABDESCONTOCODIGO", 0)),
        Req("BCCNABPROTCODIGO", "Código do protesto"),
        Prefixo("BCCNABPROTCODIGO", 2, {"1", "3", "9"}, "Código do protesto ser 1, 3 ou 9"),
        Int("BCCNABPROTDIAS", 0, "Dias para protesto").Se(SeValorIgual("BCCNABPROTCODIGO", 1)),
        Req("BCCNABIDBLOQUETO", "Identificação do Bloqueto"),
        Prefixo("BCCNABIDBLOQUETO", 2, {"1", "2", "4", "5"}, "Identificação do Bloqueto deve ser 1, 2, 4 ou 5"),   // ours
        Req("BCCNABIDDISTRIBUICAO", "Identificação da Distribuição"),
        Prefixo("BCCNABIDDISTRIBUICAO", 2, {"0", "1", "2", "3", "4"},
                "Identificação da Distribuição deve ser 0, 1, 2, 3 ou 4"),   // ours
        Funcao(bcoDiasBaixaSIGCB),
        Req("BCCNABMOEDA", "Código da moeda"),
        ValorEm("BCCNABMOEDA", {"9"}, "Código da moeda deve ser 9"),
    };
}

Regras bcoCaixaSICOB240()
{
    // BCCODCEDENTE with 8 and COD_AGENCIA with 4 repeat the widths their edits are formatted to
    // for this bank under layout "0". The movement list needs k = 2 because it holds both "1" and
    // "10": one character could not tell them apart. The title kind is compared by value against 1
    // to 22 plus 99, so "07" is accepted as 7. Return days are asked only for return code "1".
    return {
        Num("BCCODCEDENTE", 8, "Código Cedente"),
        Int("COD_AGENCIA", 4, "Código Agência"),
        Int("BCDIGAGENCIA", 1, "Digito Verificador da Agência"),
        Int("NUMERO_CONTA_CORRENTE", 8, "Conta Corrente"),
        Int("BCDVBANCO", 1, "Digito verificador do banco"),
        Max("BCCNABMENSAGEM1", 40, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 40, "Mensagem 2"),
        Int("BCCNABCARTEIRA", 1, "Código da Carteira"),
        Int("BCCNABFORMACADASTRO", 1, "Forma de Cadastro"),
        Req("BCCNABIDDISTRIBUICAO", "Identificação da Distribuição"),
        Int("BCCNABCODIGOMOVIMENTO", 0, "Cód. Movimento inválido"),
        Prefixo("BCCNABCODIGOMOVIMENTO", 2, {"1", "2", "4", "5", "6", "7", "8", "9", "10", "31"},
                "Cód. Movimento deve ser 01, 02, 04, 05, 06, 07, 08, 09, 10, 31"),
        Prefixo("BCCNABIDDISTRIBUICAO", 2, {"1", "2"}, "Id. Distribuição deve ser 1 ou 2"),
        ValorEm("BCCNABESPECIETITULO", Faixa(1, 22) << "99", "Espécie do Título é inválida"),
        Req("BCCNABIDTITULO", "Aceite do título"),
        Num("BCCNABJUROSPERCDIA", 0, "Juros por dia (%)").Se(SeForaDe("BCCNABJUROSCODIGO", {"3"})),
        Num("BCCNABDESCONTODIAS", 0, "Dias para desconto").Se(SeForaDe("BCCNABDESCONTOCODIGO", {"0"})),
        Num("BCCNABDESCONTOPERC", 0, "Percentual para desconto").Se(SeForaDe("BCCNABDESCONTOCODIGO", {"0"})),
        Int("BCCNABPROTCODIGO", 1, "Código do protesto"),
        Em("BCCNABPROTCODIGO", {"1", "3"}, {}),
        Int("BCCNABPROTDIAS", 1, "Dias para protesto").Se(SeEm("BCCNABPROTCODIGO", {"1", "3"})),
        Int("BCCNABBAIXADIAS", 0, "Dias para baixa").Se(SeEm("BCCNABBAIXACODIGO", {"1"})),
        Int("BCCNABMOEDA", 0, "Código da moeda"),
        DoisDigitos("BCCNABMOEDA", {"09"}, "Código da moeda é inválido"),
        Int("BCCNABIDBLOQUETO", 1, "Id. Bloqueto"),
        Num("BCCNABCONVENIOCOMPLETO", 16, "Cód. Conv. Comp."),
    };
}

Regras bcoCaixaSICOB400()
{
    // Many columns come as a Req row followed by a Prefixo row, so a blank gets its own message
    // besides the one about the list. Comparing two characters suits both the letter codes, such
    // as "DM", and the numbers up to 12. The fine rows depend on BCAVISOMULTA without trimming,
    // unlike the slip block, and this table does not itself require that notice: when it is blank,
    // neither percentage nor value is asked.
    return {
        Req("BCCNABCARTEIRABOLETO", "Carteira Boleto deve ser preenchida."),
        Prefixo("BCCNABCARTEIRABOLETO", 2, {"CS", "CR", "SR", "DE"}, "Carteira Boleto é inválida"),
        Req("BCCNABCODIGOMOVIMENTO", "Código da Ocorrência deve ser preenchido."),
        Prefixo("BCCNABCODIGOMOVIMENTO", 2, Faixa(1, 12), "Cód. Movimento é inválido"),
        Req("BCDOCUMENTOESPECIE", "Espécie Doc. deve ser preenchido."),
        Prefixo("BCDOCUMENTOESPECIE", 2, {"DM", "NP", "DS", "NS", "LC", "OU"}, "Espécie Doc. é inválido"),
        Req("BCCNABESPECIETITULO", "Espécie Título deve ser preenchido."),
        Prefixo("BCCNABESPECIETITULO", 2, {"1", "2", "3", "5", "6", "9"}, "Espécie Título é inválido"),
        Req("BCCNABPROTCODIGO", "Código do protesto deve ser preenchido."),   // ours
        Prefixo("BCCNABPROTCODIGO", 2, {"01", "02"}, "Código do protesto é inválido"),   // ours
        Num("BCCEDENTECNPJ", 14, "CNPJ Inválido"),
        Num("BCCNABCONVENIOCOMPLETO", 16, "Convênio Completo"),
        Int("BCCNABAGENCIACOBRANCA", 0, "Agência de cobrança"),
        Req("BCCNABIDTITULO", "Aceite deve ser preenchido"),
        Num("BCCNABMULTAPERC", 0, "O Percentual(%) da multa").Se(SeEm("BCAVISOMULTA", {"P", "C"})),
        Num("BCCNABMULTAVALOR", 0, "O valor da multa").Se(SeEm("BCAVISOMULTA", {"V"})),
        Int("BCCNABMOEDA", 0, "Código da moeda"),
        Max("BCCNABMENSAGEM1", 40, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 40, "Mensagem 2"),
    };
}

Regras bcoBB240()
{
    // The interest and discount codes are asked only when a notice calls for them, and the two Req
    // rows on BCAVISOJUROS and BCAVISODESCONTO near the end keep a blank notice from passing
    // unnoticed. The width k follows the codes: 1 for single digits, 2 for movement and title
    // kind. The movement list is chained from ranges, 1 to 24, five single codes and 40 to 46,
    // giving 36 codes; a change there must be repeated by hand in the message.
    return {
        Int("BCCNABCARTEIRA", 1, "Carteira inválida"),
        Prefixo("BCCNABCARTEIRA", 1, Faixa(1, 5), "Código Carteira deve ser 1, 2, 3, 4, 5"),
        Int("BCCNABCODIGOMOVIMENTO", 0, "Cód. Movimento inválido"),
        Prefixo("BCCNABCODIGOMOVIMENTO", 2, Faixa(1, 24) << "30" << "31" << "33" << "34" << "35" << Faixa(40, 46),
                "Cód. Movimento deve ser 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30, 31, 33, 34, 35, 40, 41, 42, 43, 44, 45, 46"),
        Int("BCCNABTIPODOCUMENTO", 1, "Tipo Documento inválido"),
        Prefixo("BCCNABTIPODOCUMENTO", 1, {"1", "2"}, "Tipo Documento deve ser 1 ou 2"),
        Int("BCCNABIDBLOQUETO", 1, "Id. Bloqueto inválido"),
        Prefixo("BCCNABIDBLOQUETO", 1, {"1", "2", "3", "4", "5", "7", "8"}, "Id. Bloqueto deve ser 1, 2, 3, 4, 5, 7, 8"),
        Int("BCCNABIDDISTRIBUICAO", 1, "Id. Distribuição inválido"),
        Prefixo("BCCNABIDDISTRIBUICAO", 1, Faixa(1, 4), "Id. Distribuição deve ser 1, 2, 3, 4"),
        Int("BCCNABESPECIETITULO", 0, "Espécie Título inválida"),
        Prefixo("BCCNABESPECIETITULO", 2, Faixa(1, 31) << "99",
                "Espécie Título deve ser 01, 02, 03, 04, 05, 06, 07, 08, 09, 1011, 12, 13, 14, 15, 16, 17, 18, 19, 2021, 22, 23, 24, 25, 26, 27, 28, 29, 3031, 99"),
        Int("BCCNABJUROSCODIGO", 1, "Código Juros inválido").Se(SeEm("BCAVISOJUROS", {"P"}), SeEm("BCAVISOMULTA", {"V"})),
        Prefixo("BCCNABJUROSCODIGO", 1, {"1", "2", "3"}, "Código Juros deve ser 1, 2, 3")
            .Se(SeEm("BCAVISOJUROS", {"P"}), SeEm("BCAVISOMULTA", {"V"})),
        Int("BCCNABDESCONTOCODIGO", 1, "Código Desc. inválido").Se(SeEm("BCAVISODESCONTO", {"P", "C"})),
        Prefixo("BCCNABDESCONTOCODIGO", 1, Faixa(1, 7), "Código Desc. deve ser 1, 2, 3, 4, 5, 6, 7")
            .Se(SeEm("BCAVISODESCONTO", {"P", "C"})),
        Int("BCCNABPROTCODIGO", 1, "Código do protesto"),
        Prefixo("BCCNABPROTCODIGO", 1, {"1", "2", "3", "4", "5", "8", "9"},
                "Código do protesto deve ser 1, 2, 3, 4, 5, 8 ou 9"),   // ours
        Num("BCCEDENTECNPJ", 14, "CNPJ do cedente"),
        Max("BCCNABCONVENIOCOMPLETO", 20, "Cód. Conv. Completo"),
        Int("COD_AGENCIA", 4, "Código da agência"),
        Req("BCDIGAGENCIA", "Digito verificador da agência"),
        Num("NUMERO_CONTA_CORRENTE", 8, "Número conta corrente"),
        Int("BCDIGAGENCIACONTA", 1, "Digito verificador da conta corrente"),
        Req("BCCEDENTENOME", "Nome do cedente deve ser preenchido."),
        Req("NOME_BANCO", "O nome do banco deve ser preenchido."),
        Max("BCCNABMENSAGEM1", 40, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 40, "Mensagem 2"),
        Req("BCCNABFORMACADASTRO", "A forma do cadastro deve ser preenchida."),
        Req("BCAVISOJUROS", "Aviso de Juros não preenchido"),
        Req("BCAVISODESCONTO", "Aviso de Desconto não preenchido"),
        Req("BCCNABIDTITULO", "O aceite deve ser preenchido."),
    };
}

Regras bcoDescontoBB400()
{
    // Shared by both BB 400 checks. Code "0" is the one value that turns the rows off; with "1",
    // for example, both days and percentage must be numbers.
    return {Num("BCCNABDESCONTODIAS", 0, "Dias para desconto").Se(SeForaDe("BCCNABDESCONTOCODIGO", {"0"})),
            Num("BCCNABDESCONTOPERC", 0, "Percentual para desconto").Se(SeForaDe("BCCNABDESCONTOCODIGO", {"0"}))};
}

Regras bcoContaBB400()
{
    // Account rows shared by both BB 400 checks. The agency digit is only required, not tested as
    // a number, whereas the account's own digit must be a whole number.
    return {Int("COD_AGENCIA", 4, "Código da agência"), Req("BCDIGAGENCIA", "Digito verificador da agência"),
            Int("NUMERO_CONTA_CORRENTE", 8, "Número da conta corrente"),
            Int("BCDIGAGENCIACONTA", 1, "Digito verificador da conta corrente")};
}

Regras bcoBB400Pos6()
{
    // For agreements of 6 digits. The two portfolio lists exclude each other through
    // BCCNABFORMACADASTRO: a value of 2 accepts only 16 or 18, while 1 accepts 11, 12, 17, 31 or
    // 51. A blank or non-numeric value counts as 0 and takes the second list, so one of the two
    // lists is in force for any record.
    return bcoJunta({bcoContaBB400(),
                     {Int("CONTA_CNAB", 6, "Número do convênio"), Num("BCCEDENTECNPJ", 14, "CNPJ do cedente"),
                      Int("BCVARIACAOCARTEIRA", 3, "Variação da carteira"), Int("BCCNABCARTEIRA", 2, "Código Carteira"),
                      Prefixo("BCCNABCARTEIRA", 2, {"16", "18"}, "Tipo Cobrança deve ser 16 ou 18")
                          .Se(SeValorMaior("BCCNABFORMACADASTRO", 1)),
                      Prefixo("BCCNABCARTEIRA", 2, {"11", "12", "17", "31", "51"},
                              "Tipo Cobrança deve ser 11, 12, 17, 31 ou 51")
                          .Se(SeValorNaoMaior("BCCNABFORMACADASTRO", 1)),
                      Int("BCCNABESPECIETITULO", 1, "Espécie de Titulo"), Req("BCCNABIDTITULO", "Aceite do título")},
                     bcoDescontoBB400(),
                     {Max("BCCNABPROTDIAS", 2, "Dias Protesto")}});
}

Regras bcoBB400Pos7()
{
    // For agreements of 7 digits, which also need the leading agreement with 7. The portfolio list
    // is applied without a gate here, unlike the 6-digit check, and 16 and 18 are not accepted.
    // TIPO_COBRANCA is looked at only for portfolios "11" and "17"; with "12" its content is
    // ignored.
    return bcoJunta({bcoContaBB400(),
                     {Int("CONTA_CNAB", 7, "Número do convênio"),
                      Int("BCCNABCONVENIOCOMPLETO", 7, "Número do convênio líder"),
                      Num("BCCEDENTECNPJ", 14, "CNPJ do cedente"), Int("BCVARIACAOCARTEIRA", 3, "Variação da carteira"),
                      Int("BCCNABESPECIETITULO", 1, "Espécie de Titulo"), Max("BCCNABPROTDIAS", 2, "Dias Protesto"),
                      Prefixo("BCCNABCARTEIRA", 2, {"11", "12", "17", "31", "51"},
                              "Tipo Cobrança deve ser 11, 12, 17, 31 ou 51"),
                      Prefixo("TIPO_COBRANCA", 1, {"1", "2", "3", " ", ""}, "Tipo Cobrança deve ser 1, 2, 3 ou em branco")
                          .Se(SeEm("BCCNABCARTEIRA", {"11", "17"})),
                      Req("BCCNABIDTITULO", "Aceite do título")},
                     bcoDescontoBB400()});
}

Regras bcoBanrisul240()
{
    // The discount rows are gated by the code being filled, not by its value, so here a code "0"
    // also asks for days and percentage, whereas the Santander 240 rows exempt it. The agency
    // digit has length 2, as in this bank's slip check. The protest code may stay blank; when it
    // is filled, one character is the limit.
    return {
        Req("BCCEDENTECNPJ", "CNPJ do cedente deve ser preenchido."),
        Req("BCCNABCONVENIOCOMPLETO", "Convênio Completo"),
        Req("COD_AGENCIA", "Agência"),
        Req("NUMERO_CONTA_CORRENTE", "Conta Corrente"),
        Req("BCCEDENTENOME", "Nome do cedente deve ser preenchido."),
        Req("NOME_BANCO", "O nome do banco deve ser preenchido."),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
        Req("BCDOCUMENTOESPECIE", "Espécie do Documento (Título)"),
        Int("COD_AGENCIA", 4, "Código da agência"),
        Int("BCDIGAGENCIA", 2, "Digito verificador da agência"),
        Int("BCDIGAGENCIACONTA", 1, "Digito verificador da conta corrente"),
        Max("BCCNABMENSAGEM1", 66, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 66, "Mensagem 2"),
        Max("BCCNABPROTCODIGO", 1, "Código para protesto").Se(SePreenchido("BCCNABPROTCODIGO")),
        Num("BCCNABDESCONTODIAS", 0, "Dias para desconto").Se(SePreenchido("BCCNABDESCONTOCODIGO")),
        Num("BCCNABDESCONTOPERC", 0, "Percentual para desconto").Se(SePreenchido("BCCNABDESCONTOCODIGO")),
    };
}

Regras bcoBanrisul400()
{
    // The interest code decides which number is wanted: "0" asks for the daily percentage and "1"
    // for the plain one, so a valid code leads to exactly one of the two. The protest codes are
    // compared as whole text, so "09" is accepted and "9" is not. The 9 digits of BCCODCEDENTE are
    // the same as in the slip check and in the padding of the slip page's edit.
    return {
        Req("BCCNABCARTEIRA", bcoCarteiraReq),
        Em("BCCNABCARTEIRA", {"1", "2", "3", "4", "5", "6", "7", "8", "C", "D", "E", "F", "H", "I", "K", "M", "N", "R", "S", "X"},
           "Carteira Inválida"),
        Int("BCCNABCARTEIRA", 1, "Código Carteira"),
        Max("BCCNABMENSAGEM1", 32, "Mensagem 1"),
        Num("BCCODCEDENTE", 9, "Código Cedente"),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
        Req("BCCNABIDTITULO", "O aceite deve ser preenchido."),
        Int("BCCNABJUROSCODIGO", 1, "Código dos juros"),
        Em("BCCNABJUROSCODIGO", {"0", "1"}, "Código dos juros é inválido"),
        Num("BCCNABJUROSPERCDIA", 0, "Juros por dia (%)").Se(SeEm("BCCNABJUROSCODIGO", {"0"})),
        Num("BCCNABJUROSPERC", 0, "Juros (%)").Se(SeEm("BCCNABJUROSCODIGO", {"1"})),
        Int("BCCNABDESCONTODIAS", 0, "Dias de desconto"),
        Em("BCCNABTIPODOCUMENTO", {"4", "6", "8", "9"}, "Tipo documento é inválido"),
        Em("BCCNABPROTCODIGO", {"09", "15", "18", "20", "23"}, "Código do protesto é inválido"),   // ours
    };
}

Regras bcoBradesco240()
{
    // Has only required and whole-number rows: none depends on another column, and no code is
    // compared with a list. A filled code of any value therefore passes, and a new restriction on
    // values needs a row of its own.
    return {
        Int("BCNUMERO", 3, "Número do banco"),
        Int("NUMERO_CONTA_CORRENTE", 7, "Número da conta corrente"),
        Req("BCDIGAGENCIACONTA", "Digito Verificador da Conta Corrente deve ser preenchido."),
        Int("COD_AGENCIA", 4, "Código da agência"),
        Int("BCDIGAGENCIA", 1, "Digito verificador da agência"),
        Req("BCCEDENTENOME", "Nome do cedente deve ser preenchido."),
        Req("BCCEDENTECNPJ", "CNPJ do cedente deve ser preenchido."),
        Req("BCCNABCONVENIOCOMPLETO", "O Código do Convênio deve ser preenchido."),
        Req("NOME_BANCO", "Nome do Banco deve ser preenchido."),
        Req("BCCNABCODIGOMOVIMENTO", "O Código Movimento deve ser preenchido."),
        Req("BCCNABESPECIETITULO", "A Espécie do Título deve ser preenchida."),
        Req("BCCNABCARTEIRA", "O Código da Carteira deve ser preenchido."),
        Req("BCCNABFORMACADASTRO", "A Forma de Cadastro deve ser preenchida."),
        Req("BCCNABTIPODOCUMENTO", "O Tipo Documento deve ser preenchido."),
        Req("BCCNABIDBLOQUETO", "O ID Bloqueto deve ser preenchido."),
        Req("BCCNABIDDISTRIBUICAO", "O ID Distribuição deve ser preenchido."),
        Req("BCCNABAGENCIACOBRANCA", "A Agência Cobrança deve ser preenchida."),
        Req("BCCNABIDTITULO", "O Campo Aceite deve ser preenchido."),
    };
}

Regras bcoBradesco400()
{
    // The notice row stands before the percentage it controls, so a blank notice is reported and
    // not just taken as a reason to skip the percentage. Notice "V" asks for no fine value here,
    // unlike in the slip block. The title kinds carry leading zeros because they are compared as
    // two digits.
    return {
        Int("NUMERO_CONTA_CORRENTE", 7, "Número da conta corrente"),
        Req("BCAVISOMULTA", "A opção de aviso de multa deve estar marcada."),
        Num("BCCNABMULTAPERC", 0, "O Percentual(%) da multa").Se(SeEm("BCAVISOMULTA", {"P", "C"})),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
        Int("BCCNABESPECIETITULO", 0, "Espécie do Título"),
        DoisDigitos("BCCNABESPECIETITULO", {"01", "02", "03", "04", "05", "10", "11", "12", "99"},
                    "Espécie do Título é inválida"),
    };
}

Regras bcoHSBC240()
{
    // Portfolio "9" brings an extra demand: the complete agreement must then have 11 digits, as it
    // serves as the discount contract. With "1" or "3" that column is not looked at. The slip
    // check has the same condition, but applies it to CONTA_CNAB.
    return {
        Int("COD_AGENCIA", 4, "Código da agência"),
        Int("NUMERO_CONTA_CORRENTE", 7, "Número da conta corrente"),
        Req("BCCEDENTECNPJ", "CNPJ do cedente deve ser preenchido."),
        Int("BCCNABCARTEIRA", 1, "Código Carteira"),
        Prefixo("BCCNABCARTEIRA", 1, {"1", "3", "9"}, "Tipo Cobrança deve ser 1, 3 ou 9"),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
        Int("BCCNABCONVENIOCOMPLETO", 11, "Cód. de Conv. Comp. será usado como Contrato de Desconto")
            .Se(SeEm("BCCNABCARTEIRA", {"9"})),
    };
}

Regras bcoHSBC400()
{
    // Accepts portfolio 4 where the 240 layout accepts 9, so the contract row tied to 9 has no
    // place here. The due date type is required only in this layout.
    return {
        Int("COD_AGENCIA", 4, "Código da agência"),
        Int("NUMERO_CONTA_CORRENTE", 7, "Número da conta corrente"),
        Req("BCTIPOVENC", "O tipo de vencimento deve ser preenchido."),
        Req("BCCEDENTECNPJ", "CNPJ do cedente deve ser preenchido."),
        Int("BCCNABCARTEIRA", 1, "Código Carteira"),
        Prefixo("BCCNABCARTEIRA", 1, {"1", "3", "4"}, "Tipo Cobrança deve ser 1, 3 ou 4"),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
    };
}

Regras bcoItau400()
{
    // The portfolio has three rows, so blank, too long and unknown can be told apart by their
    // messages. Movement codes come from Faixa with width 2, giving "01" to "11", since they are
    // compared as two digits and a plain "1" would not be equal. Protest days are limited to two
    // characters only when the protest code is exactly "09". The 5-digit account agrees with the
    // one in the slip check.
    return {
        Int("COD_AGENCIA", 4, "Código da agência"),
        Int("BCDIGAGENCIA", 1, "Digito verificador da agência"),
        Int("NUMERO_CONTA_CORRENTE", 5, "Número da conta corrente"),
        Num("BCCEDENTECNPJ", 14, "CNPJ do cedente deve ser preenchido."),
        Req("BCCNABCARTEIRA", "Código Carteira deve ser preenchido"),
        Max("BCCNABCARTEIRA", 3, "Código Carteira"),
        Em("BCCNABCARTEIRA",
           {"102", "103", "104", "107", "108", "109", "112", "115", "116", "117", "119", "121", "134", "135", "136", "147",
            "148", "149", "150", "153", "167", "172", "173", "174", "175", "177", "180", "188", "191", "196", "198", "202",
            "203", "204", "205", "206"},
           "Código Carteira Inválida"),
        Int("BCCNABESPECIETITULO", 0, "Espécie do título"),
        Em("BCCNABESPECIETITULO", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "13", "15", "16", "17", "99"},
           "Espécie do Título é inválida"),
        Req("BCCNABCODIGOMOVIMENTO", "Código Movimento"),
        DoisDigitos("BCCNABCODIGOMOVIMENTO",
                    Faixa(1, 11, 2) << "18" << "30" << "31" << "34" << "35" << "37" << "38" << "47" << "49" << "66"
                                    << "67" << "68" << "69",
                    "Código de Movimento (Ocorrênica) Inválido."),
        Max("BCCNABPROTDIAS", 2, "Dias para protesto").Se(SeEm("BCCNABPROTCODIGO", {"09"})),
    };
}

Regras bcoSicredi400()
{
    // Both protest codes are written with two digits and compared over two characters, so "0" does
    // not stand for "00". The one-digit TIPO_COBRANCA row is repeated in the Sicredi slip check,
    // so a change of width or label belongs in both places.
    return {
        Req("COD_AGENCIA", "Agência"),
        Int("TIPO_COBRANCA", 1, "O Tipo de Cobrança deve ser informado"),
        Req("BCAVISOJUROS", "Aviso de Juros não preenchido"),
        Req("BCAVISODESCONTO", "Aviso de Desconto não preenchido"),
        // asked when the notice is neither "P" nor "C", as the rule was written
        Num("BCCNABMULTAPERC", 0, "O Percentual(%) da multa").Se(SeForaDe("BCAVISOMULTA", {"P", "C"})),
        Req("BCCNABPROTCODIGO", "Código do protesto"),
        Prefixo("BCCNABPROTCODIGO", 2, {"00", "06"}, "00 - Não protestar automaticamente06 - Protestar automaticamente"),
        Req("BCCNABESPECIETITULO", "A espécie do título deve ser preenchido."),
        Int("BCCNABESPECIETITULO", 1, "Espécie Título Inválido"),
        ValorEm("BCCNABESPECIETITULO", Faixa(1, 11), "Especie Título deve ser 1, 2, 3, 5, 6, 7, 8, 9, 10 ou 11"),
        Max("BCCNABMENSAGEM1", 80, "Mensagem 1"),
        Max("BCCNABMENSAGEM2", 80, "Mensagem 2"),
        Req("NUMERO_CONTA_CORRENTE", "Conta Corrente"),
    };
}

Regras bcoUnicred240()
{
    // The interest and discount codes depend on their notices, which this table does not require:
    // a blank discount notice simply leaves the discount code unasked. The discount gate accepts
    // "V" as well as "P" and "C", one more than in the BB 240 rows. Protest code and days are
    // optional, with a length limit that applies only once they are filled. Portfolio and movement
    // need k = 2 for codes such as "11" and "41".
    return {
        Int("BCCNABCARTEIRA", 0, "Código Carteira"),
        Prefixo("BCCNABCARTEIRA", 2, {"11", "21", "31", "41", "51"}, "Código Carteira deve ser 11, 21, 31, 41, 51"),
        Int("BCCNABCODIGOMOVIMENTO", 0, "Cód. Movimento"),
        Prefixo("BCCNABCODIGOMOVIMENTO", 2, {"1", "2", "4", "5", "6", "9", "10", "11", "22", "23", "31", "41"},
                "Cód. Movimento deve ser 01, 02, 04, 05, 06, 09, 10, 11, 22, 23, 31, 41"),
        Num("BCCEDENTECNPJ", 14, "CNPJ Inválido"),
        Req("COD_AGENCIA", "Agência"),
        Int("BCDIGAGENCIA", 1, "DV Digito verificador da agência"),
        Req("NUMERO_CONTA_CORRENTE", "Conta Corrente"),
        Req("BCDIGAGENCIACONTA", "DV Digito verificador da conta corrente"),
        Int("BCPARAMMOVIMENTO", 3, "Parâmetro de Movimento"),
        Req("NOME_BANCO", "Nome Banco"),
        Max("BCCNABPROTCODIGO", 1, "Código para protesto").Se(SePreenchido("BCCNABPROTCODIGO")),
        Max("BCCNABPROTDIAS", 2, "Dias para protesto").Se(SePreenchido("BCCNABPROTDIAS")),
        Int("BCCNABJUROSCODIGO", 1, "Código Juros inválido").Se(SeEm("BCAVISOJUROS", {"P"}), SeEm("BCAVISOMULTA", {"V"})),
        Prefixo("BCCNABJUROSCODIGO", 1, {"1", "2", "3"}, "Código Juros deve ser 1, 2, 3")
            .Se(SeEm("BCAVISOJUROS", {"P"}), SeEm("BCAVISOMULTA", {"V"})),
        Int("BCCNABDESCONTOCODIGO", 1, "Código Desc. inválido").Se(SeEm("BCAVISODESCONTO", {"P", "V", "C"})),
        Prefixo("BCCNABDESCONTOCODIGO", 1, {"1", "2", "3"}, "Código Desc. deve ser 1, 2, 3")
            .Se(SeEm("BCAVISODESCONTO", {"P", "V", "C"})),
    };
}

Regras bcoSicoob240()
{
    // The only check built on staged rows, which join filled, whole number and list in one row per
    // code. No row here has a gate, so interest, fine and discount figures are examined whatever
    // their codes say: discount code "0" does not excuse the percentage or the days, as it does
    // for Santander 240.
    return {
        Req("NOME_BANCO", "Nome Banco"),
        Int("BCNUMERO", 3, "Nº do Banco"),
        Int("BCDVBANCO", 1, "DV Digito verificador do Banco"),
        Req("COD_AGENCIA", "Agência"),
        Int("BCDIGAGENCIA", 1, "DV Digito verificador da agência"),
        Req("BCDIGAGENCIACONTA", "DV Digito verificador da conta corrente"),
        Req("NUMERO_CONTA_CORRENTE", "Conta Corrente"),
        Req("BCCODCEDENTE", "Código cedente"),
        Req("BCCEDENTENOME", "Nome cedente"),
        Num("BCCEDENTECNPJ", 14, "CNPJ Inválido"),
        Req("BCCNABNUMERO", "Número Arquivo (Código Transmissão) do CNAB"),
        Int("BCPARAMMOVIMENTO", 3, "Parâmetro de Movimento"),
        Estagios("BCCNABCODIGOMOVIMENTO", "Código Movimento", "Código Movimento Inválido", {"1"}, "Cód. Movimento deve ser 1"),
        Estagios("BCCNABIDBLOQUETO", "ID Bloqueto", "ID Bloqueto Inválido", {"1", "2"}, "ID Bloqueto deve ser 1 ou 2"),
        Estagios("BCCNABIDDISTRIBUICAO", "ID Distribuição", "ID Distribuição Inválido", {"1", "2"},
                 "ID Distribuição deve ser 1 ou 2"),
        Estagios("BCCNABESPECIETITULO", "Espécie Título", "Espécie Título Inválido", Faixa(1, 25) << "99",
                 "Espécie Título deve ser 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25 ou 99"),
        Estagios("BCCNABJUROSCODIGO", "Código de Juros", "Código de Juros Inválido", {"0", "1", "2"},
                 "Código de Juros deve ser 0, 1 ou 2"),
        Num("BCCNABJUROSPERC", 0, "% Juros"),
        Num("BCCNABJUROSPERCDIA", 0, "% Juros/DIA"),
        Int("BCCNABJUTOSDIAS", 0, "Dias Juros Inválido"),
        Num("BCCNABMULTAVALOR", 0, "Valor Multa"),
        Num("BCCNABMULTAPERC", 0, "% Multa"),
        Int("BCCNABMULTADIAS", 0, "Dias Multas"),
        Estagios("BCCNABDESCONTOCODIGO", "Código Desconto", "Código Desconto Inválido", {"0", "1", "2"},
                 "Código Desconto deve ser 0, 1 ou 2"),
        Num("BCCNABDESCONTOPERC", 0, "% Desconto"),
        Int("BCCNABDESCONTODIAS", 0, "Dias Desconto"),
        Estagios("BCCNABPROTCODIGO", {}, "Código do protesto", {"1"}, "Código do protesto deve ser 1"),   // ours
        Em("BCCNABBAIXACODIGO", {""}, "Código Baixa deve estar em branco"),
        Int("BCCNABBAIXADIAS", 0, "Dias Baixa"),
        Estagios("BCCNABMOEDA", "Código da Moeda", "Código Moeda Inválido", {"2", "9"}, "Código da Moeda deve ser 2 ou 9"),
    };
}

} // namespace

// ---------------------------------------------------------------- the checks
const std::vector<CheckBanco>& ChecksBanco()
{
    // Built once, on the first call. The shared constants bcoC, bcoT and bcoCarteiraReq are
    // initialised at program start, so a first call from a static initialiser in another source
    // file could come too early and copy empty blocks. Slip checks put their blocks in the order
    // identification, the bank's own rows, cedente, then charges. Their widths repeat the padding
    // table of the slip page, for example 7 and 12 digits for Santander, and must change with it.
    // Only the Sicoob 240 entry passes false, so it does not bring its page forward when it finds
    // something.
    static const std::vector<CheckBanco> c{
        {"ValidaBoletoSantander", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Num("BCCODCEDENTE", 7, "Código do cedente"), Num("BCULTIMONN", 12, "Último nosso número")},
                   bcoC, {Req("BCCNABCARTEIRABOLETO", bcoCarteiraReq)}, bcoT})},
        {"ValidaBoletoCaixa", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Num("BCCODCEDENTE", 8, "Código do cedente"), Num("BCCODOPERACAOCONTA", 3, "Código da operação"),
                    Num("BCULTIMONN", 8, "Último nosso número")},
                   bcoC,
                   {Req("BCCNABCARTEIRABOLETO", bcoCarteiraReq),
                    Prefixo("BCCNABCARTEIRABOLETO", 2, {"SR", "CS", "CR"}, "A carteira é inválida")},
                   bcoT})},
        {"ValidaBoletoCaixaSIGCB", TagConfigBoleto,
         bcoJunta({{Len("BCNUMERO", 3, "Número do banco"), Len("BCDVBANCO", 1, "Digito verificador do banco"),
                    Len("COD_AGENCIA", 4, "Código da agência"), Int("BCDIGAGENCIA", 1, "Digito verificador da agência"),
                    // 6 characters under the 7-digit message, as the rule was written
                    Num("BCCODCEDENTE", 6, "Código do cedente"), Num("BCULTIMONN", 15, "Último nosso número")},
                   bcoC,
                   {Req("BCCNABCARTEIRABOLETO", bcoCarteiraReq),
                    Prefixo("BCCNABCARTEIRABOLETO", 2, {"SR", "RG"}, "A carteira é inválida")},
                   bcoT})},
        {"ValidaBoletoBradesco", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Int("NUMERO_CONTA_CORRENTE", 7, "Número da conta corrente"), Num("BCCODCEDENTE", 7, "Código do cedente"),
                    Num("BCCODOPERACAOCONTA", 3, "CIP"), Num("BCULTIMONN", 11, "Último nosso número")},
                   bcoC, {Int("BCCNABCARTEIRABOLETO", 2, bcoCarteiraReq)}, bcoT})},
        {"ValidaBoletoBB", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Num("NUMERO_CONTA_CORRENTE", 8, "Conta corrente"), Funcao(bcoCedenteContaBB),
                    Int("CONTA_CNAB", 0, "Convênio"), Int("BCCNABCARTEIRABOLETO", 2, bcoCarteiraReq), Funcao(bcoConvenioBB)},
                   bcoC, bcoT})},
        {"ValidaBoletoBanrisul", TagConfigBoleto,
         bcoJunta({bcoH(2),
                   {Num("BCCODCEDENTE", 9, "Código cedente"), Req("BCCNABCARTEIRABOLETO", bcoCarteiraReq),
                    Num("BCULTIMONN", 8, "Último nosso número")},
                   bcoC, bcoT})},
        {"ValidaBoletoItau", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Num("BCCODCEDENTE", 5, "Código cedente"), Num("NUMERO_CONTA_CORRENTE", 5, "Conta Corrente"),
                    Funcao(bcoCedenteContaItau), Int("BCCNABCARTEIRABOLETO", 3, bcoCarteiraReq),
                    Num("BCULTIMONN", 8, "Último nosso número")},
                   bcoC, bcoT})},
        {"ValidaBoletoHSBC", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Num("NUMERO_CONTA_CORRENTE", 7, "Conta Corrente"), Req("BCCNABCARTEIRABOLETO", bcoCarteiraReq),
                    Em("BCCNABCARTEIRABOLETO", {"CSB"}, "Carteira só pode ser preenchida com \"CSB\""),
                    Num("BCULTIMONN", 5, "Último nosso número")},
                   bcoC, bcoT,
                   {Int("CONTA_CNAB", 11, "Convênio será usado como Contrato de Desconto").Se(SeEm("BCCNABCARTEIRA", {"9"}))}})},
        {"ValidaBoletoSicredi", TagConfigBoleto,
         bcoJunta({{Int("BCNUMERO", 3, "Número do banco"), Req("BCDVBANCO", "Digito verificador do banco"),
                    Int("TIPO_COBRANCA", 1, "O Tipo de Cobrança deve ser informado"),
                    Em("BCDVBANCO", {"X"}, "O DV do banco deve ser X"),
                    Int("COD_AGENCIA", 4, "Código da agência"), Int("BCDIGAGENCIA", 1, "Digito verificador da agência"),
                    Num("BCCODCEDENTE", 5, "Código cedente"), Funcao(bcoAnoOperacaoSicredi),
                    Num("NUMERO_COVLIDER", 2, "número do posto"), Int("BCCNABCARTEIRABOLETO", 1, bcoCarteiraReq),
                    Num("BCULTIMONN", 5, "Último nosso número")},
                   bcoC, bcoT})},
        {"ValidaBoletoUnicredi", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Num("NUMERO_CONTA_CORRENTE", 10, "Número da conta corrente"),
                    Int("BCCNABCARTEIRABOLETO", 2, "A carteira deve ser preenchida."),
                    Num("BCULTIMONN", 10, "Último nosso número")},
                   bcoC, bcoT})},
        {"ValidaBoletoSicoob", TagConfigBoleto,
         bcoJunta({bcoH(),
                   {Num("BCULTIMONN", 7, "Último nosso número"), Num("BCCODCEDENTE", 7, "Código cedente"),
                    Int("BCCNABCARTEIRABOLETO", 1, "A carteira deve ser preenchida."),
                    Int("BCCODOPERACAOCONTA", 2, "A modalidade deve ser preenchida.")},
                   bcoC, bcoT})},
        {"ValidaCNABSantander240", TagConfigCnab, bcoSantander240()},
        {"ValidaCNABCECRED240", TagConfigCnab, bcoCECRED240()},
        {"ValidaCNABCaixaSIGCB400", TagConfigCnab, bcoCaixaSIGCB400()},
        {"ValidaCNABSantander400", TagConfigCnab, bcoSantander400()},
        {"ValidaCNABCaixaSIGCB240", TagConfigCnab, bcoCaixaSIGCB240()},
        {"ValidaCNABCaixaSICOB240", TagConfigCnab, bcoCaixaSICOB240()},
        {"ValidaCNABCaixaSICOB400", TagConfigCnab, bcoCaixaSICOB400()},
        {"ValidaCNABBB240", TagConfigCnab, bcoBB240()},
        {"ValidaCNABBB400Pos6", TagConfigCnab, bcoBB400Pos6()},
        {"ValidaCNABBB400Pos7", TagConfigCnab, bcoBB400Pos7()},
        {"ValidaCNABBANRISUL240", TagConfigCnab, bcoBanrisul240()},
        {"ValidaCNABBanrisul400", TagConfigCnab, bcoBanrisul400()},
        {"ValidaCNABBradesco240", TagConfigCnab, bcoBradesco240()},
        {"ValidaCNABBradesco400", TagConfigCnab, bcoBradesco400()},
        {"ValidaCNABHSBC240", TagConfigCnab, bcoHSBC240()},
        {"ValidaCNABHSBC400", TagConfigCnab, bcoHSBC400()},
        {"ValidaCNABItau400", TagConfigCnab, bcoItau400()},
        {"ValidaCNABSicredi400", TagConfigCnab, bcoSicredi400()},
        {"ValidaCNABUnicred240", TagConfigCnab, bcoUnicred240()},
        {"ValidaCNABSicoob240", TagConfigCnab, bcoSicoob240(), false},
    };
    return c;
}

// The name must match exactly, letter case included: the two Banrisul remittance checks are
// spelled BANRISUL240 and Banrisul400. The pointer leads into the static table and stays valid;
// the caller must handle null for a name not listed.
const CheckBanco* CheckDe(const QString& nome)
{
    for (const CheckBanco& c : ChecksBanco())
        if (nome == QLatin1String(c.nome))
            return &c;
    return nullptr;
}

} // namespace banco
