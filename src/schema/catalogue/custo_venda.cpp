/*
 * Creates the tables and stored procedures that work out a product's cost and sale price. INSERE
 * fills the work table ACEM14MCSP from the product register or from a document, and CALCULA
 * derives cost and price for one work row. SALVAR and CARREGAR copy a row's figures to and from
 * ACEM14MCRCSP, and ATUALIZAVENDA and ATUALIZACUSTO write the results to the product. Three of the
 * procedure texts are generated from the column list of ACEM14MCSP, so the order and names in that
 * list shape the SQL.
 */
#include "custo_venda.h"
#include "texto_gerado.h"
#include "schema/Esquema.h"
#include "platform/db/Errors.h"
#include <initializer_list>
#include <utility>
#include <QString>
#include <QStringList>

namespace schema {

// The calculation window builds its grid captions from these descriptions, so they keep their accents.
const TableDef ACEM14MCSP{"ACEM14MCSP", Grants::SysdbaPublic, {
    {"SPCOD", "INTEGER NOT NULL", "Identificador"},
    {"MCUSUARIO", "VARCHAR(30) NOT NULL", "Usuario"},
    {"PRCODIGO", "VARCHAR(11) NOT NULL", "Cód. Produto"},
    {"MCQUANTIDADE", "DOVALOR", "Quantidade Comprada"},
    {"MCVALORCOMPRA", "DOVALOR", "Valor Unitaria de Compra"},
    {"MCCMV", "DOVALOR", "CMV"},
    {"MCVALORVENDA", "DOVALOR", "Valor de Venda"},
    {"MCLUCROPERCENTUAL", "DOVALOR", "Lucro (%)"},
    {"ITDOCUMENTO", "VARCHAR(11)", "Documento Referente"},
    {"ITSERIE", "VARCHAR(2)", "Série Referente"},
    {"ITMELOCAL", "VARCHAR(2)", "Local Referente"},
    {"ITCOD_CLI", "VARCHAR(5)", "Cliente Referente"},
    {"ITCOD_OP", "VARCHAR(5)", "Cód. Operação Referente"},
    {"ITSEQUENCIA", "INTEGER", "Seq. Item Referente"},
    {"PXCODIGO", "INTEGER", "Cód. Faixa Preço"},
    {"DESCONTO", "DOVALOR", "Desconto"},
    {"VALOR_IPI", "DOVALOR", "Valor IPI"},
    {"VALOR_ICMS", "DOVALOR", "Valor ICMS"},
    {"VALOR_ST", "DOVALOR", "Valor ST"},
    {"VALOR_FRETE_RATEADO", "DOVALOR", "Valor Frete Rateado"},
    {"VALOR_DESPESA_RATEADO", "DOVALOR", "Valor Despesa Rateado"},
    {"VALOR_SEGURO_RATEADO", "DOVALOR", "Valor Seguro Rateado"},
    {"VALOR_DESPESA_INDIVIDUAL", "DOVALOR", "Valor Despesa"},
    {"VALOR_PIS", "DOVALOR", "Valor PIS"},
    {"VALOR_COFINS", "DOVALOR", "Valor Cofins"},
    {"VALOR_IR", "DOVALOR", "Valor IR"},
    {"VALOR_II", "DOVALOR", "Valor II"},
    {"VALOR_INSS", "DOVALOR", "Valor INSS"},
    {"PER_IPISAIDA", "DOVALOR", "Percentual IPI Saída"},
    {"VALOR_IPISAIDA", "DOVALOR", "Valor IPI Saída"},
    {"PER_FRETESAIDA", "DOVALOR", "Percentual Frete Saída"},
    {"PER_DESPESASAIDA", "DOVALOR", "Percentual Despesa Saída"},
    {"PER_CUSTOFINANSAIDA", "DOVALOR", "Percentual Custo Financeiro Saída"},
    {"PER_RISCOSAIDA", "DOVALOR", "Percentual Risco Saída"},
    {"ICMS_BASE", "DOVALOR", "Base de ICMS"},
    {"PER_IPI", "DOVALOR", "Percentual IPI"},
    {"PER_ICMS", "DOVALOR", "Percentual ICMS"},
    {"VALOR_PE", "DOVALOR", "Valor Ponto de Equilibrio"},
}, Form::Full, TestColumn{"SPCOD"}, PrimaryKey{"SPCOD"}, KeepAccents{}, FailureCause{}, Creator{"Cria_ACEM14MCSP"}};

// Apart from its key, this table has to carry the same column names as ACEM14MCSP: SALVAR inserts
// into it with the list taken from the work table, so a column added there alone makes the saving
// procedure fail to compile. The columns are matched by name, not by position. The unique
// constraint is added after the table is made and allows one saved row for a given product, band
// and user.
const TableDef ACEM14MCRCSP{"ACEM14MCRCSP", Grants::SysdbaPublic, {
    {"RCSPCOD", "INTEGER NOT NULL"},
    {"MCUSUARIO", "VARCHAR(30) NOT NULL"},
    {"PRCODIGO", "VARCHAR(11) NOT NULL"},
    {"MCQUANTIDADE", "DOVALOR"},
    {"MCVALORCOMPRA", "DOVALOR"},
    {"MCCMV", "DOVALOR"},
    {"MCVALORVENDA", "DOVALOR"},
    {"MCLUCROPERCENTUAL", "DOVALOR"},
    {"ITDOCUMENTO", "VARCHAR(11)"},
    {"ITSERIE", "VARCHAR(2)"},
    {"ITMELOCAL", "VARCHAR(2)"},
    {"ITCOD_CLI", "VARCHAR(5)"},
    {"ITCOD_OP", "VARCHAR(5)"},
    {"ITSEQUENCIA", "INTEGER"},
    {"PXCODIGO", "INTEGER"},
    {"DESCONTO", "DOVALOR"},
    {"VALOR_IPI", "DOVALOR"},
    {"VALOR_ICMS", "DOVALOR"},
    {"VALOR_ST", "DOVALOR"},
    {"VALOR_FRETE_RATEADO", "DOVALOR"},
    {"VALOR_DESPESA_RATEADO", "DOVALOR"},
    {"VALOR_SEGURO_RATEADO", "DOVALOR"},
    {"VALOR_DESPESA_INDIVIDUAL", "DOVALOR"},
    {"VALOR_PIS", "DOVALOR"},
    {"VALOR_COFINS", "DOVALOR"},
    {"VALOR_IR", "DOVALOR"},
    {"VALOR_II", "DOVALOR"},
    {"VALOR_INSS", "DOVALOR"},
    {"PER_IPISAIDA", "DOVALOR"},
    {"VALOR_IPISAIDA", "DOVALOR"},
    {"PER_FRETESAIDA", "DOVALOR"},
    {"PER_DESPESASAIDA", "DOVALOR"},
    {"PER_CUSTOFINANSAIDA", "DOVALOR"},
    {"PER_RISCOSAIDA", "DOVALOR"},
    {"ICMS_BASE", "DOVALOR"},
    {"PER_IPI", "DOVALOR"},
    {"PER_ICMS", "DOVALOR"},
    {"VALOR_PE", "DOVALOR"},
}, Form::Full, TestColumn{"RCSPCOD"}, PrimaryKey{"RCSPCOD"}, FailureCause{}, Creator{"Cria_ACEM14MCRCSP"},
   After{"ALTER TABLE ACEM14MCRCSP ADD CONSTRAINT UNQ1_ACEM14MCRCSP UNIQUE (PRCODIGO, PXCODIGO, MCUSUARIO);"}};

namespace {

// Columns of the work row from the first given on (1: MCUSUARIO, the saved calculation's columns).
QStringList Colunas(int desde = 0)
{
    QStringList c;
    // Callers depend on positions: 0 is SPCOD, 1 is MCUSUARIO and 3 is MCQUANTIDADE. A column
    // inserted among the first three would shift what the saved lists contain, so new ones go
    // further down. The start must not be negative, as it becomes an unsigned index; one past the
    // end gives an empty list.
    for (size_t i = desde; i < ACEM14MCSP.columns.size(); ++i)
        c << ACEM14MCSP.columns[i].name;
    return c;
}

// The values of an inserted work row, in column order: the ones given, 0 for every other column.
QString Valores(std::initializer_list<std::pair<const char*, const char*>> dados)
{
    QStringList v;
    // Walking the table's columns, and not the given pairs, yields exactly one value per column in
    // the order of the INSERT list. A pair whose name matches no column is dropped without a
    // message, so a misspelt name shows up as a 0 in the table.
    for (const QString& c : Colunas()) {
        // The default is the SQL text 0, which suits the numeric columns. Text columns and
        // references that should be empty have to be given as NULL by the caller, as
        // InsercaoDoCadastro does.
        QString x = "0";
        // The search does not stop at a match, so if a column were given twice the later pair
        // would win. Values are SQL expressions and are inserted unquoted.
        for (const auto& [coluna, valor] : dados)
            if (c == coluna)
                x = valor;
        v << x;
    }
    return v.join(", ");
}

// The work rows' keys come from a generator (every row of one insert gets its own key, and two users never
// share one); the generator is first brought past the keys the table already holds.
QString AvancaGerador(const char* gerador, const char* chave, const char* tabela)
{
    // GEN_ID with step 0 reads the generator without moving it. With the generator at 5 and a
    // highest key of 12, the step is 7 and the next key drawn is 13. On an empty table MAX gives
    // NULL, the comparison is not true and the generator stays put. The fragment uses ATUAL and
    // MAIOR, so the procedure that embeds it must declare both.
    return QString("  ATUAL = GEN_ID(%1, 0);\n"
                   "  MAIOR = NULL;\n"
                   "  SELECT MAX(%2) FROM %3 INTO :MAIOR;\n"
                   "  IF (ATUAL < MAIOR) THEN ATUAL = GEN_ID(%1, MAIOR - ATUAL);\n")
        .arg(gerador, chave, tabela);
}

// Ends without a WHERE so that TextoInsere can attach a product, a filter or nothing. The outer
// joins give one row per price band: a product with three bands yields three work rows, a product
// with none yields one with a null PXCODIGO. Quantity and purchase value are not given and start
// at 0. The text must stay free of single quotes, because TextoInsere also places it inside a
// quoted EXECUTE STATEMENT string.
QString InsercaoDoCadastro()
{
    return "INSERT INTO ACEM14MCSP (" + Colunas().join(", ") + ")\n SELECT "
           + Valores({{"SPCOD", "GEN_ID(GEN_ACEM14MCSP_ID, 1)"}, {"MCUSUARIO", "CURRENT_USER"},
                      {"PRCODIGO", "PD.CODIGO"}, {"MCLUCROPERCENTUAL", "PD.MARGEM_LUCRO"},
                      {"ITDOCUMENTO", "NULL"}, {"ITSERIE", "NULL"}, {"ITMELOCAL", "NULL"}, {"ITCOD_CLI", "NULL"},
                      {"ITCOD_OP", "NULL"}, {"ITSEQUENCIA", "NULL"}, {"PXCODIGO", "PX.PXCODIGO"},
                      {"DESCONTO", "PD.DESCONTO"}, {"VALOR_IPI", "PD.PRIPIENTRADA"},
                      {"VALOR_ICMS", "PD.PRICMSENTRADA"}})
           + "\n   FROM ACEC1101 PD LEFT OUTER JOIN ACEC11PD PX ON PX.PRCODIGO = PD.CODIGO"
             "\n   LEFT OUTER JOIN ACEC11PX FX ON FX.PXCODIGO = PX.PXCODIGO";
}

// An item of quantity 0 has no unit to divide its total by: its unit value stands for the purchase value.
QString InsercaoDaNota()
{
    // Builds one work row per item and price band of the document: a total of 100 for 4 units
    // gives a purchase value of 25. An item whose operation is missing from AFVC0901 is left out,
    // since its null TIPO_OP makes the NOT IN test unknown. The margin is not given and starts at
    // 0, so CALCULA sets the price equal to the cost until a margin is entered. The I_ parameters
    // must be spelt as in the header written by TextoInsere.
    return "INSERT INTO ACEM14MCSP (" + Colunas().join(", ") + ")\n SELECT "
           + Valores({{"SPCOD", "GEN_ID(GEN_ACEM14MCSP_ID, 1)"}, {"MCUSUARIO", "CURRENT_USER"},
                      {"PRCODIGO", "IT.CODIGOPRODUTO"}, {"MCQUANTIDADE", "IT.QUNATIDADEPRODUTO"},
                      {"MCVALORCOMPRA", "CASE WHEN COALESCE(IT.QUNATIDADEPRODUTO, 0) = 0 THEN IT.VALOR_UNITARIOPRODUTO"
                                        " ELSE IT.VALOR_TOTAL_UNIT / IT.QUNATIDADEPRODUTO END"},
                      {"ITDOCUMENTO", "IT.DOCUMENTO"}, {"ITSERIE", "IT.SERIE"}, {"ITMELOCAL", "IT.MELOCAL"},
                      {"ITCOD_CLI", "IT.COD_CLI"}, {"ITCOD_OP", "IT.COD_OP"}, {"ITSEQUENCIA", "IT.SEQUENCIA"},
                      {"PXCODIGO", "PP.PXCODIGO"}, {"DESCONTO", "IT.MEITVALORDESCONTO"}, {"VALOR_IPI", "IT.IPI_ITEM"},
                      {"VALOR_ICMS", "IT.ICMS_ITEM"}, {"VALOR_FRETE_RATEADO", "IT.MEITFRETERATEADO"},
                      {"VALOR_DESPESA_RATEADO", "IT.MEITDESPESASRATEADO"},
                      {"VALOR_SEGURO_RATEADO", "IT.MEITSEGURORATEADO"},
                      {"VALOR_DESPESA_INDIVIDUAL", "IT.MEITDESPESAUNITARIA"}, {"VALOR_PIS", "IT.MEITPIS"},
                      {"VALOR_COFINS", "IT.MEITCOFINS"}, {"VALOR_IR", "IT.MEITIR"}, {"VALOR_II", "IT.MEITIMPIMPOSTO"},
                      {"VALOR_INSS", "IT.MEITINSS"}, {"ICMS_BASE", "IT.MEITBASEICMS"}})
           + "\n   FROM ACEM14IT IT JOIN ACEC1101 PD ON PD.CODIGO = IT.CODIGOPRODUTO"
             "\n   LEFT OUTER JOIN AFVC0901 OP ON OP.COD_OP = IT.COD_OP"
             "\n   LEFT OUTER JOIN ACEC11PD PP ON PP.PRCODIGO = IT.CODIGOPRODUTO"
             "\n  WHERE IT.DOCUMENTO = :I_ITDOCUMETO AND IT.SERIE = :I_ITSERIE AND IT.COD_CLI = :I_ITCOD_CLI"
             "\n    AND IT.COD_OP = :I_ITCOD_OP AND IT.MELOCAL = :I_ITMELOCAL AND OP.TIPO_OP NOT IN ('D', 'A', '0')";
}

// The filter is the calling window's condition text: it runs with the caller's own rights, and a text that
// could end the condition early (a statement separator or a comment) inserts nothing.
QString TextoInsere()
{
    // I_TIPO chooses the source: 1 takes one product when the filter is null or blank, and
    // otherwise the products matching the filter, in which case I_PRCODIGO is not used; 2 takes
    // the whole register; 3 takes a document. Other values insert nothing. The filter is appended
    // after WHERE 1=1, so it has to open with a connective such as AND. The generator is advanced
    // before the branches, because each of them draws keys from it.
    return "\nCREATE OR ALTER PROCEDURE SPACEM14MCSP_INSERE (I_PRCODIGO VARCHAR(11), I_ITDOCUMETO VARCHAR(6),\n"
           "  I_ITSERIE VARCHAR(2), I_ITMELOCAL VARCHAR(2), I_ITCOD_CLI VARCHAR(5), I_ITCOD_OP VARCHAR(5),\n"
           "  I_TIPO INTEGER, I_FILTRO VARCHAR(1000))\n"
           "AS\n"
           "DECLARE VARIABLE ATUAL INTEGER;\n"
           "DECLARE VARIABLE MAIOR INTEGER;\n"
           "BEGIN\n"
           "  /* VERSAO_SP:1.2 */\n"
           + AvancaGerador("GEN_ACEM14MCSP_ID", "SPCOD", "ACEM14MCSP") +
           "  IF (I_TIPO = 1 AND COALESCE(TRIM(I_FILTRO), '') = '') THEN\n"
           "    " + InsercaoDoCadastro() + "\n  WHERE PD.CODIGO = :I_PRCODIGO;\n"
           "  ELSE IF (I_TIPO = 1) THEN\n"
           "  BEGIN\n"
           "    IF (POSITION(';' IN I_FILTRO) = 0 AND POSITION('--' IN I_FILTRO) = 0\n"
           "        AND POSITION('/*' IN I_FILTRO) = 0) THEN\n"
           "      EXECUTE STATEMENT '" + InsercaoDoCadastro() + " WHERE 1=1 ' || I_FILTRO;\n"
           "  END\n"
           "  ELSE IF (I_TIPO = 2) THEN\n"
           "    " + InsercaoDoCadastro() + ";\n"
           "  ELSE IF (I_TIPO = 3) THEN\n"
           "    " + InsercaoDaNota() + ";\n"
           "  SUSPEND;\n"
           "END";
}

// A work row of quantity 0 has no unit to carry its totals: its cost is the purchase value.
const char* const TEXTO_CALCULA = R"(
CREATE OR ALTER PROCEDURE SPACEM14MCSP_CALCULA (I_SPCOD INTEGER, I_TIPO INTEGER)
AS
DECLARE VARIABLE QTDE DOUBLE PRECISION;
DECLARE VARIABLE COMPRA DOUBLE PRECISION;
DECLARE VARIABLE DESCONTO DOUBLE PRECISION;
DECLARE VARIABLE IPI DOUBLE PRECISION;
DECLARE VARIABLE ICMS DOUBLE PRECISION;
DECLARE VARIABLE ST DOUBLE PRECISION;
DECLARE VARIABLE FRETE DOUBLE PRECISION;
DECLARE VARIABLE DESPESAS DOUBLE PRECISION;
DECLARE VARIABLE SEGURO DOUBLE PRECISION;
DECLARE VARIABLE DESPESA DOUBLE PRECISION;
DECLARE VARIABLE PIS DOUBLE PRECISION;
DECLARE VARIABLE COFINS DOUBLE PRECISION;
DECLARE VARIABLE INSS DOUBLE PRECISION;
DECLARE VARIABLE IR DOUBLE PRECISION;
DECLARE VARIABLE II DOUBLE PRECISION;
DECLARE VARIABLE LUCRO DOUBLE PRECISION;
DECLARE VARIABLE FILIAL VARCHAR(2);
DECLARE VARIABLE CRT VARCHAR(10);
DECLARE VARIABLE CMV DOUBLE PRECISION;
DECLARE VARIABLE VENDA DOUBLE PRECISION;
BEGIN
  /* VERSAO_SP:1.0 */
  SELECT MCQUANTIDADE, MCVALORCOMPRA, DESCONTO, VALOR_IPI, VALOR_ICMS, VALOR_ST, VALOR_FRETE_RATEADO,
         VALOR_DESPESA_RATEADO, VALOR_SEGURO_RATEADO, VALOR_DESPESA_INDIVIDUAL, VALOR_PIS, VALOR_COFINS, VALOR_INSS,
         VALOR_IR, VALOR_II, MCLUCROPERCENTUAL, ITMELOCAL
    FROM ACEM14MCSP WHERE SPCOD = :I_SPCOD
    INTO :QTDE, :COMPRA, :DESCONTO, :IPI, :ICMS, :ST, :FRETE, :DESPESAS, :SEGURO, :DESPESA, :PIS, :COFINS, :INSS,
         :IR, :II, :LUCRO, :FILIAL;
  CRT = NULL;
  SELECT CAST(UGCRT AS VARCHAR(10)) FROM EA WHERE CODIGO = :FILIAL INTO :CRT;
  IF (CRT IS NULL OR (CRT <> '1' AND CRT <> '2')) THEN
    IF (ST > 0) THEN ICMS = 0;
  IF (QTDE = 0) THEN
    CMV = COMPRA;
  ELSE
    CMV = COMPRA - DESCONTO / QTDE + (0 + IPI / QTDE + ICMS / QTDE + ST / QTDE + FRETE / QTDE + DESPESAS / QTDE
          + SEGURO / QTDE + DESPESA / QTDE + PIS / QTDE + COFINS / QTDE + INSS / QTDE + IR / QTDE + II / QTDE);
  VENDA = CMV + CMV * COALESCE(LUCRO, 0) / 100.00;
  UPDATE ACEM14MCSP SET MCCMV = :CMV, MCVALORVENDA = :VENDA, VALOR_PE = :VENDA WHERE SPCOD = :I_SPCOD;
  SUSPEND;
END)";

// One saved calculation per product, band and user; a row without a band is that product's one row without.
QString TextoSalvar()
{
    QStringList valores;
    // Both sides of the generated INSERT come from Colunas(1), so names and values line up by
    // construction. The W prefix ties each value to the work row.
    for (const QString& c : Colunas(1))
        valores << "W." + c;
    // Saving replaces: the earlier row for the same product, band and user is deleted first, or
    // the unique constraint could refuse the new one. IS NOT DISTINCT FROM is used because = never
    // matches a null band. The user is the one stored in the work row, not the one connected. For
    // an unknown I_SPCOD the variables stay null, nothing is deleted and nothing is inserted.
    return "\nCREATE OR ALTER PROCEDURE SPACEM14MCSP_SALVAR (I_SPCOD INTEGER)\n"
           "AS\n"
           "DECLARE VARIABLE PRODUTO VARCHAR(11);\n"
           "DECLARE VARIABLE FAIXA INTEGER;\n"
           "DECLARE VARIABLE USUARIO VARCHAR(30);\n"
           "DECLARE VARIABLE ATUAL INTEGER;\n"
           "DECLARE VARIABLE MAIOR INTEGER;\n"
           "BEGIN\n"
           "  /* VERSAO_SP:1.0 */\n"
           "  SELECT PRCODIGO, PXCODIGO, MCUSUARIO FROM ACEM14MCSP WHERE SPCOD = :I_SPCOD\n"
           "    INTO :PRODUTO, :FAIXA, :USUARIO;\n"
           "  DELETE FROM ACEM14MCRCSP\n"
           "   WHERE PRCODIGO = :PRODUTO AND PXCODIGO IS NOT DISTINCT FROM :FAIXA AND MCUSUARIO = :USUARIO;\n"
           + AvancaGerador("GEN_ACEM14MCRCSP_ID", "RCSPCOD", "ACEM14MCRCSP") +
           "  INSERT INTO ACEM14MCRCSP (RCSPCOD, " + Colunas(1).join(", ") + ")\n"
           "  SELECT GEN_ID(GEN_ACEM14MCRCSP_ID, 1), " + valores.join(", ") + "\n"
           "    FROM ACEM14MCSP W WHERE W.SPCOD = :I_SPCOD;\n"
           "  SUSPEND;\n"
           "END";
}

// The 28 values of a saved calculation, without its references and band.
QStringList ValoresSalvos()
{
    QStringList v;
    // Starting at 3 skips the key, the user and the product. The test on IT removes the six
    // document references by their prefix, so a new figure whose name began with IT would be saved
    // but not loaded back. What remains must be numeric, as TextoCarregar reads it into DOUBLE
    // PRECISION variables.
    for (const QString& c : Colunas(3))
        if (!c.startsWith("IT") && c != "PXCODIGO")
            v << c;
    return v;
}

// Generates the loading procedure, the counterpart of SALVAR. It restores the saved figures into a
// work row and leaves that row's own document references and band as they are.
QString TextoCarregar()
{
    QStringList declaracoes, variaveis, atribuicoes;
    int i = 0;
    // One pass fills three parallel lists, so declaration, INTO target and assignment of a column
    // share the same number. MCQUANTIDADE gets V1 and VALOR_PE gets V28. The SELECT list below
    // calls ValoresSalvos again and relies on getting the same order.
    for (const QString& c : ValoresSalvos()) {
        const QString var = QString("V%1").arg(++i);
        declaracoes << "DECLARE VARIABLE " + var + " DOUBLE PRECISION;";
        variaveis << ":" + var;
        atribuicoes << c + " = :" + var;
    }
    // The FOR SELECT form matters when nothing has been saved: its body does not run and the work
    // row keeps its figures. A plain SELECT INTO followed by the UPDATE would overwrite them with
    // nulls. The lookup uses the same three columns as SALVAR, and the two conditions have to stay
    // alike.
    return "\nCREATE OR ALTER PROCEDURE SPACEM14MCSP_CARREGAR (I_SPCOD INTEGER)\n"
           "AS\n"
           "DECLARE VARIABLE PRODUTO VARCHAR(11);\n"
           "DECLARE VARIABLE FAIXA INTEGER;\n"
           "DECLARE VARIABLE USUARIO VARCHAR(30);\n"
           + declaracoes.join('\n') + "\n"
           "BEGIN\n"
           "  /* VERSAO_SP:1.0 */\n"
           "  SELECT PRCODIGO, PXCODIGO, MCUSUARIO FROM ACEM14MCSP WHERE SPCOD = :I_SPCOD\n"
           "    INTO :PRODUTO, :FAIXA, :USUARIO;\n"
           "  FOR SELECT " + ValoresSalvos().join(", ") + "\n"
           "        FROM ACEM14MCRCSP\n"
           "       WHERE PRCODIGO = :PRODUTO AND PXCODIGO IS NOT DISTINCT FROM :FAIXA AND MCUSUARIO = :USUARIO\n"
           "        INTO " + variaveis.join(", ") + " DO\n"
           "    UPDATE ACEM14MCSP SET " + atribuicoes.join(", ") + "\n"
           "     WHERE SPCOD = :I_SPCOD;\n"
           "  SUSPEND;\n"
           "END";
}

// The old price is copied to PCO_VDA_ANTERIOR before PCO_VENDA is set in the same UPDATE. A null
// band is read as 0 and then just the product changes; with a band, the product's price and the
// band's figures both change, so applying several bands in turn leaves the product with the price
// of the last. Each run shifts the prices again: from 10 to 12 stores 10 as the previous price,
// and a second run stores 12.
const char* const TEXTO_ATUALIZAVENDA = R"(
CREATE OR ALTER PROCEDURE SPACEM14MCSP_ATUALIZAVENDA (I_CODSP INTEGER)
AS
DECLARE VARIABLE CMV DOUBLE PRECISION;
DECLARE VARIABLE VENDA DOUBLE PRECISION;
DECLARE VARIABLE PRODUTO VARCHAR(11);
DECLARE VARIABLE FAIXA INTEGER;
DECLARE VARIABLE LUCRO DOUBLE PRECISION;
DECLARE VARIABLE PE DOUBLE PRECISION;
BEGIN
  /* VERSAO_SP:1.0 */
  SELECT MCCMV, MCVALORVENDA, PRCODIGO, COALESCE(PXCODIGO, 0), MCLUCROPERCENTUAL, VALOR_PE
    FROM ACEM14MCSP WHERE SPCOD = :I_CODSP INTO :CMV, :VENDA, :PRODUTO, :FAIXA, :LUCRO, :PE;
  UPDATE ACEC1101 SET PCO_VDA_ANTERIOR = PCO_VENDA, PRDATANOVOVENDA = CAST('NOW' AS TIMESTAMP), PCO_VENDA = :VENDA
   WHERE CODIGO = :PRODUTO;
  IF (FAIXA > 0) THEN
    UPDATE ACEC11PD SET PDCMV = :CMV, PDVALOR = :VENDA, PDMARGEM = :LUCRO, PDPE = :PE
     WHERE PRCODIGO = :PRODUTO AND PXCODIGO = :FAIXA;
  SUSPEND;
END)";

// Touches the product alone, whatever the work row's band, and stamps the same date column as the
// price procedure. Like that one, it keeps a single previous value, so a repeated call replaces
// the earlier cost with the current one.
const char* const TEXTO_ATUALIZACUSTO = R"(
CREATE OR ALTER PROCEDURE SPACEM14MCSP_ATUALIZACUSTO (I_CODSP INTEGER)
AS
DECLARE VARIABLE CMV DOUBLE PRECISION;
DECLARE VARIABLE PRODUTO VARCHAR(11);
BEGIN
  /* VERSAO_SP:1.0 */
  SELECT MCCMV, PRCODIGO FROM ACEM14MCSP WHERE SPCOD = :I_CODSP INTO :CMV, :PRODUTO;
  UPDATE ACEC1101 SET PRCUSTOANTERIOR = PCO_CUSTO, PRDATANOVOVENDA = CAST('NOW' AS TIMESTAMP), PCO_CUSTO = :CMV
   WHERE CODIGO = :PRODUTO;
END)";

} // namespace

// The text is built while this constant is initialised, and that reads ACEM14MCSP.columns. Objects
// in one source file are initialised from top to bottom, so the table definition has to stay above
// the generated procedures. The generator named in KeyGenerator must be the one the text passes to
// GEN_ID. ACEC11PX needs its grant although no column of it is selected, because the text joins
// it.
const ProcedureDef SPACEM14MCSP_INSERE{"SPACEM14MCSP_INSERE", nullptr, TextoGerado(TextoInsere()),
    ObjectGrants{{"GRANT SELECT, INSERT ON ACEM14MCSP TO PROCEDURE SPACEM14MCSP_INSERE",
                  "GRANT SELECT ON ACEC1101 TO PROCEDURE SPACEM14MCSP_INSERE",
                  "GRANT SELECT ON ACEC11PD TO PROCEDURE SPACEM14MCSP_INSERE",
                  "GRANT SELECT ON ACEC11PX TO PROCEDURE SPACEM14MCSP_INSERE",
                  "GRANT SELECT ON ACEM14IT TO PROCEDURE SPACEM14MCSP_INSERE",
                  "GRANT SELECT ON AFVC0901 TO PROCEDURE SPACEM14MCSP_INSERE",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_INSERE TO SYSDBA"}},
    KeyGenerator{"GEN_ACEM14MCSP_ID"}, FailureCause{}, Creator{"Cria_SPACEM14MCSP_INSERE"}};

// Worked case: quantity 10, purchase value 50, discount 20, IPI 30, ICMS 60, the other amounts 0
// and a margin of 20 give 50 - 2 + 3 + 6 = 57 and a price of 68.40. With an ST of 10 and a branch
// whose CRT is neither 1 nor 2, ICMS counts as 0: 50 - 2 + 3 + 1 = 52 and 62.40. A null amount
// makes cost and price null; a null margin counts as 0.
const ProcedureDef SPACEM14MCSP_CALCULA{"SPACEM14MCSP_CALCULA", nullptr, TEXTO_CALCULA,
    ObjectGrants{{"GRANT SELECT, UPDATE ON ACEM14MCSP TO PROCEDURE SPACEM14MCSP_CALCULA",
                  "GRANT SELECT ON EA TO PROCEDURE SPACEM14MCSP_CALCULA",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_CALCULA TO SYSDBA",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_CALCULA TO PUBLIC"}},
    FailureCause{}, Creator{"Cria_SPACEM14MCSP_CALCULA"}};

// Has a generator of its own, since saved rows are numbered apart from work rows. The DELETE grant
// serves the replacing of an earlier row, and SELECT is needed both for its search condition and
// for reading the highest key.
const ProcedureDef SPACEM14MCSP_SALVAR{"SPACEM14MCSP_SALVAR", nullptr, TextoGerado(TextoSalvar()),
    ObjectGrants{{"GRANT SELECT ON ACEM14MCSP TO PROCEDURE SPACEM14MCSP_SALVAR",
                  "GRANT SELECT, INSERT, DELETE ON ACEM14MCRCSP TO PROCEDURE SPACEM14MCSP_SALVAR",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_SALVAR TO PUBLIC",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_SALVAR TO SYSDBA"}},
    KeyGenerator{"GEN_ACEM14MCRCSP_ID"}, FailureCause{}, Creator{"Cria_SPACEM14MCSP_SALVAR"}};

// Loading changes an existing work row and creates none, so no generator is named and the saved
// table is granted for reading only.
const ProcedureDef SPACEM14MCSP_CARREGAR{"SPACEM14MCSP_CARREGAR", nullptr, TextoGerado(TextoCarregar()),
    ObjectGrants{{"GRANT SELECT, UPDATE ON ACEM14MCSP TO PROCEDURE SPACEM14MCSP_CARREGAR",
                  "GRANT SELECT ON ACEM14MCRCSP TO PROCEDURE SPACEM14MCSP_CARREGAR",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_CARREGAR TO PUBLIC",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_CARREGAR TO SYSDBA"}},
    FailureCause{}, Creator{"Cria_SPACEM14MCSP_CARREGAR"}};

// The grants cover the product and its price band, the two tables the text updates. Reading rights
// go with them, because the updates search by key and copy the old price.
const ProcedureDef SPACEM14MCSP_ATUALIZAVENDA{"SPACEM14MCSP_ATUALIZAVENDA", nullptr, TEXTO_ATUALIZAVENDA,
    ObjectGrants{{"GRANT SELECT ON ACEM14MCSP TO PROCEDURE SPACEM14MCSP_ATUALIZAVENDA",
                  "GRANT SELECT, UPDATE ON ACEC1101 TO PROCEDURE SPACEM14MCSP_ATUALIZAVENDA",
                  "GRANT SELECT, UPDATE ON ACEC11PD TO PROCEDURE SPACEM14MCSP_ATUALIZAVENDA",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_ATUALIZAVENDA TO PUBLIC",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_ATUALIZAVENDA TO SYSDBA"}},
    FailureCause{}, Creator{"Cria_SPACEM14MCSP_ATUALIZAVENDA"}};

// ACEC11PD is absent from these grants because the cost is not written to price bands.
const ProcedureDef SPACEM14MCSP_ATUALIZACUSTO{"SPACEM14MCSP_ATUALIZACUSTO", nullptr, TEXTO_ATUALIZACUSTO,
    ObjectGrants{{"GRANT SELECT ON ACEM14MCSP TO PROCEDURE SPACEM14MCSP_ATUALIZACUSTO",
                  "GRANT SELECT, UPDATE ON ACEC1101 TO PROCEDURE SPACEM14MCSP_ATUALIZACUSTO",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_ATUALIZACUSTO TO PUBLIC",
                  "GRANT EXECUTE ON PROCEDURE SPACEM14MCSP_ATUALIZACUSTO TO SYSDBA"}},
    FailureCause{}, Creator{"Cria_SPACEM14MCSP_ATUALIZACUSTO"}};

// Each is created when missing and never compared with a version (the marks in the texts are for a reader).
void Cria_ACEM14MCSP(Esquema& e) { e.Criar(ACEM14MCSP); }
// The table's unique constraint is part of its definition, so this one call covers both.
void Cria_ACEM14MCRCSP(Esquema& e) { e.Criar(ACEM14MCRCSP); }
// Because an existing procedure is left alone, an edited text reaches just those databases that
// lack it. Changing one already installed takes a separate step that drops or rewrites it.
void Cria_SPACEM14MCSP_INSERE(Esquema& e) { e.Criar(SPACEM14MCSP_INSERE); }
void Cria_SPACEM14MCSP_CALCULA(Esquema& e) { e.Criar(SPACEM14MCSP_CALCULA); }
void Cria_SPACEM14MCSP_SALVAR(Esquema& e) { e.Criar(SPACEM14MCSP_SALVAR); }
void Cria_SPACEM14MCSP_CARREGAR(Esquema& e) { e.Criar(SPACEM14MCSP_CARREGAR); }
void Cria_SPACEM14MCSP_ATUALIZAVENDA(Esquema& e) { e.Criar(SPACEM14MCSP_ATUALIZAVENDA); }
void Cria_SPACEM14MCSP_ATUALIZACUSTO(Esquema& e) { e.Criar(SPACEM14MCSP_ATUALIZACUSTO); }

// The tables first: the procedures refer to them. A creator that fails reports it and the next one still runs.
void CriarStoredProcedureCMV(Esquema& e)
{
    Rastro r(e, "TfmAtualizacao.CriarStoredProcedureCMV");
    for (auto criador : {Cria_ACEM14MCSP, Cria_ACEM14MCRCSP, Cria_SPACEM14MCSP_INSERE, Cria_SPACEM14MCSP_CALCULA,
                         Cria_SPACEM14MCSP_SALVAR, Cria_SPACEM14MCSP_CARREGAR, Cria_SPACEM14MCSP_ATUALIZAVENDA,
                         Cria_SPACEM14MCSP_ATUALIZACUSTO}) {
        // The try sits inside the loop so that an abort ends one creator and not the series.
        try {
            // Only EAbort is absorbed. Any other exception leaves the loop, and the creators after
            // it do not run.
            criador(e);
        } catch (const db::EAbort&) {
            // the failure was shown; the next object is independent of it
        }
    }
}

} // namespace schema
