// Code domains: one table of data for every domain the screens show through RetornaSituacaoEquivalente.
#include "shared/uGlobal.h"
#include "core/uSessao.h"
#include "shared/uGlobalInterno.h"
#include "platform/db/db.h"
#include <exception>
#include <utility>
#include <vector>
#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace {

enum class SemCodigo { Vazio, ProprioCodigo };   // what an unlisted code shows

// An aggregate filled by position in Dominios(), so the member order is part of the table's
// format. Omitted trailing members take the defaults below, and reaching a late one means writing
// out those before it, as MODOPROCURAOPERACAO does to set textoOutros.
struct Dominio {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> pares;
    // The last resort, used after textoOutros and the AUGC72ID look-up have given nothing. It is
    // what separates SIMNAO from SIMNAOOUTROS: for the code "X" the first shows an empty text and
    // the second shows "X".
    SemCodigo outros = SemCodigo::Vazio;
    const char* idAUGC72ID = nullptr;               // fallback to AUGC72ID (IDID) for a non-empty unlisted code
    bool duasPrimeiras = false;                     // the digit codes are compared on their first two characters
    const char* textoOutros = nullptr;              // the text of every unlisted code, when the domain has one
};

// The table is a function-local static, built on the first call, so it does not depend on the
// order in which global objects are initialised. It is never changed afterwards, which keeps the
// pointers returned by AchaDominio valid.
const std::vector<Dominio>& Dominios()
{
    // Codes are written without padding because the look-up trims its key, so a padded code here
    // would never match. An empty code is allowed and stands for a blank value. The same code can
    // mean different things in similar domains: "2" is FOB in FRETE but third-party freight in
    // FRETESEFAZ, so callers must pick the domain that matches the stored column.
    static const std::vector<Dominio> tabela = {
        {"SIMNAO", {{"S", "Sim"}, {"N", "Não"}}},
        {"SIMNAOOUTROS", {{"S", "Sim"}, {"N", "Não"}}, SemCodigo::ProprioCodigo},
        {"DIASEMANA", {{"1", "1 - Domingo"}, {"2", "2 - Segunda"}, {"3", "3 - Terça"}, {"4", "4 - Quarta"},
                       {"5", "5 - Quinta"}, {"6", "6 - Sexta"}, {"7", "7 - Sábado"}, {"D", "D - Dia Útil"}}},
        {"FRETE", {{"1", "1 - Contratação do Frete por Conta do Remetente (CIF)"},
                   {"2", "2 - Contratação do Frete por Conta do Destinatário (FOB)"},
                   {"3", "3 - Contratação do Frete por Conta de Terceiros"},
                   {"4", "4 - Sem Ocorrência de Transporte"},
                   {"5", "5 - Transporte Próprio por Conta do Remetente"},
                   {"6", "6 - Transporte Próprio por Conta do Destinatário"}}},
        // the fiscal book's freight mode (its list starts at 0)
        {"FRETESEFAZ", {{"0", "0 - Contratação do Frete por Conta do Remetente (CIF)"},
                        {"1", "1 - Contratação do Frete por Conta do Destinatário (FOB)"},
                        {"2", "2 - Contratação do Frete por Conta de Terceiros"},
                        {"3", "3 - Transporte Próprio por Conta do Remetente"},
                        {"4", "4 - Transporte Próprio por Conta do Destinatário"},
                        {"9", "9 - Sem Ocorrência de Transporte"}}},
        {"CIFFOB", {{"1", "1 - CIF"}, {"2", "2 - FOB"}}},
        {"CRTIPO", {{"1", "1 - Carnê"}, {"2", "2 - Duplicata/Boleto"}, {"3", "3 - Recibo"}, {"4", "4 - Cheque"},
                    {"5", "5 - Fundo"}, {"6", "6 - Endosso"}, {"7", "7 - R$"}, {"8", "8 - Cartão"},
                    {"9", "9 - CEntrega"}, {"R", "R - Reembolso Rodoviário"}, {"P", "P - Reembolso Postal"},
                    {"V", "V - Venda à Vista Com Vale"}, {"D", "D - Débito em Conta"},
                    {"B", "B - Depósito em Conta"}, {"C", "C - Carteira"}, {"O", "O - Bônus"},
                    {"S", "S - Cheque Presente"}, {"N", "N - Consignação"}, {"E", "E - Cheque Devolvido"},
                    {"U", "U - Custódia"}, {"T", "T - Protestado"}, {"M", "M - Cheque Descontado"},
                    {"A", "A - Duplicata Descontada"}, {"CI", "CI - Cheque Incobrável"},
                    {"DI", "DI - Duplicata Incobrável"}, {"CA", "CA -Cheque à Vista"}, {"BO", "BO - Boleto"},
                    {"CR", "CR - Crédito"}, {"CT", "CT - Cartório"}, {"CD", "CD - Cartão Débito"},
                    {"CC", "CC - Cartão Crédito"}, {"VA", "VA - Vale Alimentação"},
                    {"VR", "VR - Vale Refeição"}, {"VP", "VP - Vale Presente"},
                    {"VC", "VC - Vale Combustível"}, {"Z", "Z - Cartão BNDES"}},
         SemCodigo::ProprioCodigo, "R", true},
        {"CPTIPO", {{"A", "A - Em Carteira"}, {"B", "B - Débito em Conta"}, {"C", "C - Cheque pré-datado"},
                    {"D", "D - Duplicata/Fatura"}, {"E", "E - Endosso"}, {"F", "F - Adto. Frete"},
                    {"G", "G - Acerto Consignação"}, {"I", "I - Impostos"}, {"L", "L - Vales"},
                    {"M", "M - Memorando"}, {"N", "N - NF/Serviços"}, {"O", "O - Comissão"},
                    {"P", "P - Pgto Dólar"}, {"R", "R - Recibo/Frete"}, {"S", "S - Prestação de Serviços"},
                    {"T", "T - Cartão de Crédito"}, {"U", "U - Outros"}, {"V", "V - Adto Viagem"},
                    {"X", "X - Protestado"}},
         SemCodigo::ProprioCodigo, "P"},
        {"CRSITUACAO", {{"", "   - Aberta"}, {"*", "*  -  Paga"}, {"P", "P  - Paga parcialmente em andamento"},
                        {"#", "#  - Paga parcialmente"}, {"C", "C  - Crédito"}, {"V", "V - Provisão"},
                        {"E", "E - Estorno"}, {"D", "D - Devolução"}},
         SemCodigo::ProprioCodigo},
        {"CPSITUACAO", {{"", "   - Aberta"}, {"*", "*  -  Paga"}, {"#", "#  - Paga parcialmente"},
                        {"P", "P  - Paga parcialmente em andamento"}, {"C", "C  - Crédito"}, {"V", "V - Provisão"},
                        {"E", "E - Estorno"}, {"D", "D - Devolução"}}},
        {"TIPOTRIBUTO", {{"T", "T - Tributado"}, {"I", "I - Isento"}, {"F", "F - Substituição Tributária"},
                         {"N", "N - Não Tributada"}}},
        {"ORIGEMFISCAL",
         {{"0", "0 - Nacional, exceto as indicadas nos códigos 3 a 5"},
          {"1", "1 - Estrangeira - Importação direta, exceto a indicada no código 6"},
          {"2", "2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7"},
          {"3", "3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40%"},
          {"4", "4 - Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos de que tratam as legislações citadas nos Ajustes"},
          {"5", "5 - Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%"},
          {"6", "6 - Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX"},
          {"7", "7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX"},
          {"8", "8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%"}}},
        {"SITUACAOTRIBUTARIA",
         {{"00", "00 - Tributada integralmente"},
          {"10", "10 - Tributada e com cobrança do ICMS por substituição tributária"},
          {"20", "20 - Com redução de base de cálculo"},
          {"30", "30 - Isenta ou não tributada e com cobrança do ICMS por substituição tributária"},
          {"40", "40 - Isenta"}, {"41", "41 - Não tributada"}, {"50", "50 - Suspensão"}, {"51", "51 - Diferimento"},
          {"60", "60 - ICMS cobrado anteriormente por substituição tributária"},
          {"70", "70 - Com redução de base de cálculo e cobrança do ICMS por substituição tributária"},
          {"90", "90 - Outras"}}},
        {"CALCULODESTACADO", {{"N", "N - Nenhum"}, {"S", "S - Subtrair"}, {"A", "A - Adicionar"},
                              {"D", "D - Destacar"}, {"T", "T - Subtrair Apenas do Total"},
                              {"C", "C - Considerar Desconto Geral"}, {"R", "R - Subtrair Conta"},
                              {"B", "B - Subtrair Conta do Total"}, {"L", "L - Apurar no Livro Fiscal"}}},
        {"STATUSVEICULO", {{"D", "Disponível"}, {"R", "Reservado"}, {"L", "Locado"}, {"E", "Em Uso"},
                           {"V", "Vendido"}, {"I", "Inativo"}},
         SemCodigo::Vazio, "V"},
        {"CLIENTEPAGAMENTO", {{"B", "B - Boleto"}, {"D", "D - Por Duplicata"}, {"N", "N - Bol. Não Protestar"},
                              {"C", "C - Venda com cheque"}, {"P", "P - Provisório"}, {"R", "R - Em espécie(Real)"},
                              {"E", "E - Contra Empenho"}, {"A", "A - Pgto. Antecipado"},
                              {"S", "S - Somente Carne"}, {"V", "V - Venda à Vista"},
                              {"T", "T - Depósito em Carteira"}},
         SemCodigo::ProprioCodigo},
        {"TIPOCLIENTE", {{"1", "1 - Bom Pagador"}, {"2", "2 - Observar Cliente"}, {"3", "3 - Cliente Bloqueado"},
                         {"4", "4 - Cliente Sem Classificação"}, {"5", "5 - Inativo"}, {"C", "C - Contrato"},
                         {"E", "E - Especial"}, {"6", "6 - SPC"}, {"7", "7 - Serasa"}, {"8", "8 - Prospecto"},
                         {"X", "X - Extinto"}, {"N", "N - Novo"}, {"Z", "Z - Fornecedor"},
                         {"V", "V - Especial/Contrato"}, {"I", "I - Irrecuperável"}},
         SemCodigo::ProprioCodigo, "C"},
        {"SEXO", {{"M", "Masculino"}, {"F", "Feminino"}}},
        {"FTIPO", {{"B", "B - Fabricante"}, {"V", "V - Vendedor"}, {"R", "R - Representante"},
                   {"F", "F - Fornecedor"}, {"T", "T - Transportadora"}, {"O", "O - Outros"},
                   {"D", "D - Devolução"}, {"M", "M - Motorista"}, {"P", "P - Proprietário"}, {"U", "U - Unidade"},
                   {"I", "I - Fornecedor Internacional"}, {"X", "X - Taxas e Impostos"}, {"C", "C - Comprador"},
                   {"N", "N - Funcionário"}, {"A", "A - Autor"}, {"E", "E - Editor"}, {"K", "K - Banco"},
                   {"Z", "Z - Pós-Venda"}, {"H", "H - Administrador"}, {"G", "G - Gestor"},
                   {"S", "S - Supervisor"}},
         SemCodigo::ProprioCodigo, "F"},
        {"TIPOFORNECEDOR", {{"1", "1 - Bom Fornecedor"}, {"2", "2 - Observar Fornecedor"},
                            {"3", "3 - Fornecedor Bloqueado"}, {"4", "4 - Sem Classificação"}, {"5", "5 - Inativo"},
                            {"6", "6 - SPC"}, {"7", "7 - Serasa"}, {"8", "8 - Prospecto"}, {"X", "X - Extinto"},
                            {"N", "N - Novo"}, {"Z", "Z - Cliente"}},
         SemCodigo::ProprioCodigo},
        {"DIRETOINDIRETO", {{"D", "Direto"}, {"I", "Indireto"}}},
        {"MODOPROCURAOPERACAO", {{"I", "Cod_op ; Cod_natureza ; DESC_OP_NF"},
                                 {"D", "DESC_OP_NF ; Cod_op ; Cod_natureza  "}},
         SemCodigo::Vazio, nullptr, false, "Cod_natureza ; DESC_OP_NF"},
    };
    return tabela;
}

// Only the requested name is trimmed and upper-cased, so names in the table have to be upper case
// to be found: " frete " finds FRETE. If a name were listed twice, the first entry would win. Null
// means an unknown domain.
const Dominio* AchaDominio(const QString& nome)
{
    const QString n = nome.trimmed().toUpper();
    for (const Dominio& d : Dominios())
        if (n == QLatin1String(d.nome))
            return &d;
    return nullptr;
}

// Both a closed connection and a failed query end in an empty text, so the caller carries on with
// its next fallback instead of failing. The query error is still passed to TratarExcecaoBanco.
QString TextoAUGC72ID(const char* idid, const QString& codigo)
{
    if (!BancoConectado())
        return {};
    try {
        return ValorUnicoSQL("select first 1 IDTEXTO from AUGC72ID where IDID = :P1 and IDCARACTER = :P2",
                             {QString::fromLatin1(idid), codigo})
            .toString();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("RetornaSituacaoEquivalente", e, "AUGC72ID");
        return {};
    }
}

} // namespace

// Names come back in table order, and each can be passed as dominio to RetornaSituacaoEquivalente.
QStringList DominiosSituacao()
{
    QStringList r;
    for (const Dominio& d : Dominios())
        r << QString::fromLatin1(d.nome);
    return r;
}

// Reads the number that starts a list text: "12 - Outros" gives 12. A missing hyphen, a
// non-numeric start such as "C - Contrato" and a leading hyphen as in "-5" give 0, so a result of
// 0 cannot be told apart from a real code 0. The result is never negative, since the cut is at the
// first hyphen.
int NumeroAntesDoHifen(const QString& texto)
{
    const int hifen = texto.indexOf('-');
    if (hifen < 0)
        return 0;
    bool ok = false;
    const int n = texto.left(hifen).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Tries the domain's pairs, then textoOutros, then AUGC72ID, then the outros rule, and stops at
// the first that answers. In TIPOCLIENTE, "5" gives "5 - Inativo" from the pairs; "Q" is unlisted,
// so AUGC72ID is asked with IDID "C", and if that yields only blanks "Q" itself is returned. Codes
// are case-sensitive, and an unknown domain gives an empty text.
QString RetornaSituacaoEquivalente(const QString& codigo, const QString& dominio)
{
    const Dominio* d = AchaDominio(dominio);
    if (!d)
        return {};
    const QString chave = codigo.trimmed();
    // Cut from codigo before trimming, so it covers the first two characters as stored. In CRTIPO
    // "3 xyz" is cut to "3 ", trimmed to "3" and shown as "3 - Recibo", whereas "31" stays "31"
    // and does not match "3".
    const QString chaveDigito = codigo.left(2).trimmed();
    for (const auto& [c, texto] : d->pares) {
        const QString cod = QString::fromUtf8(c);
        // The short key applies only to one-digit table codes in a domain that asks for it. Letter
        // codes are compared whole, which keeps "C" (Carteira) apart from "CI", "CA" and the other
        // two-letter codes.
        const bool digito = d->duasPrimeiras && cod.size() == 1 && cod.at(0).isDigit();
        if ((digito ? chaveDigito : chave) == cod)
            return QString::fromUtf8(texto);
    }
    // Stands before the empty-code test on purpose of order: a domain with textoOutros shows that
    // text even for a blank code.
    if (d->textoOutros)
        return QString::fromUtf8(d->textoOutros);
    // A blank code gets this far only if the domain does not list "". CRSITUACAO and CPSITUACAO
    // do, so there a blank code has already returned the "Aberta" text. Stopping here also spares
    // a query for an empty key.
    if (chave.isEmpty())
        return {};
    if (d->idAUGC72ID) {
        const QString t = TextoAUGC72ID(d->idAUGC72ID, chave);
        // A text made only of blanks counts as not found, but a usable one is returned untrimmed.
        if (!t.trimmed().isEmpty())
            return t;
    }
    // The code goes back as it was received, with its spaces, not as the trimmed key used for
    // comparing.
    return d->outros == SemCodigo::ProprioCodigo ? codigo : QString();
}

// ---------------------------------------------------------------- constant lists

const QStringList sTipoFornecedor = {
    "B - Fabricante", "V - Vendedor", "R - Representante", "F - Fornecedor", "T - Transportadora", "O - Outros",
    "D - Devolução", "M - Motorista", "P - Proprietário", "U - Unidade", "I - Fornecedor Internacional",
    "X - Taxas e Impostos", "C - Comprador", "N - Funcionário", "A - Autor", "E - Editor", "K - Banco",
    "Z - Pós-Venda", "W - Web-Designer", "H - Administrador", "G - Gestor", "S - Supervisor"};

// Held apart from the TIPOCLIENTE domain, so a text changed there does not change here.
const QStringList sClienteClassificacao = {
    " 1 - Bom Pagador", "2 - Observar Cliente", "3 - Cliente Bloqueado", "4 - Cliente Sem Classificação",
    "5 - Inativo", "6 - SPC", "7 - Serasa", "8 - Prospecto", "C - Contrato", "E - Especial", "N - Novo",
    "V - Especial/Contrato", "X - Extinto", "Z - Fornecedor"};

// Repeats the texts of the TIPOFORNECEDOR domain in the same order; an edit to one does not reach
// the other.
const QStringList sFornecedorClassificacao = {
    "1 - Bom Fornecedor", "2 - Observar Fornecedor", "3 - Fornecedor Bloqueado", "4 - Sem Classificação",
    "5 - Inativo", "6 - SPC", "7 - Serasa", "8 - Prospecto", "X - Extinto", "N - Novo", "Z - Cliente"};

// The 26 states and the Federal District, in alphabetical order. The foreign code "EX" is not
// included; SetPickList puts it, and a blank, in front of this list. Like the other lists here it
// is initialised at start-up, so a global initialiser in another source file cannot count on it
// being filled.
const QStringList sUF = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                         "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

const QStringList Impostos = {"ISS", "IPI", "ICMS", "PIS", "COFINS", "ST", "IR", "CSLL"};

// Split on single spaces, which is why each literal except the last ends with one: without it
// "2208" and "2209" would fuse into "22082209". A doubled space would add an empty entry. The
// first digit gives the direction: 1 to 3 for incoming operations, 5 to 7 for outgoing ones.
const QStringList CFOPDevolucao = QString(
    "1201 1202 1203 1204 1208 1209 1410 1411 1503 1504 1553 1660 1661 1662 1903 1918 2201 2202 2203 2204 2208 "
    "2209 2410 2411 2503 2504 2553 2660 2661 2662 2903 2918 3201 3202 3211 3503 3553 5201 5202 5208 5209 5210 "
    "5410 5411 5412 5413 5503 5553 5555 5556 5660 5661 5662 5918 6201 6202 6208 6209 6210 6410 6411 6412 6413 "
    "6503 6553 6555 6556 6660 6661 6662 6918 7201 7202 7210 7211 7553 7556").split(' ');

// Models are kept as texts, since codes such as "1B" and "2D" are not numbers.
const QStringList sModelosNFPermitidos = {"01", "1B", "02", "2D", "2E", "04", "06", "07", "08", "8B",
                                          "09", "10", "11", "13", "14", "15", "16", "18", "21", "22",
                                          "26", "27", "28", "29", "55", "57", "59", "65", "25", "1 - Carnê"};

// How strictly modelo has to match, for instance on case or spaces, is decided by TextoIn.
bool VerificaInsModelosNFPermitidos(const QString& modelo)
{
    return TextoIn(modelo, sModelosNFPermitidos);
}

QString sIdRelatorio;
// Program-wide mutable state that starts out empty. A value set by one screen stays until
// something overwrites it, so code that reads these sees whatever was stored last.
QString sPesqProdTrechoCodigo, sPesqProdTrechoDescricao, sPesqProdTrechoComplemento, sPesqProdTrechoGrupo,
    sPesqProdTrechoFornecedor, sPesqProdTrechoBarras, sPesqProdTrechoOrigem, sPesqProdTrechoDinamico,
    sPesqProdTrechoAlternativo, sPesqProdTrechoTamanho, sPesqProdTrechoCor;
bool bPesqProdAbreCadastroProduto = false;
