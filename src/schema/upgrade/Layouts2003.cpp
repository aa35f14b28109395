// Step 08102003: the print-layout table and its first layouts (2, the invoice-and-duplicate form; 3, the
// transport document), written only together with the table.
#include "Passos2003.h"
#include "Apoio.h"
#include "platform/db/Script.h"
#include <exception>
#include <vector>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

// IPCODIGO alone is the key, so codes must differ across the layouts and not just within one:
// layout 2 uses numbers from 15 to 46, layout 3 from 101 to 165. A new row in either list needs a
// code that neither uses. The defaults serve inserts that leave a column out; Insercoes names all
// thirteen columns, so a NULL it writes stays NULL.
const char* const AUGC11IP = R"(CREATE TABLE AUGC11IP (
  IPCODIGO INTEGER NOT NULL,
  IPIDENTIFICADOR SMALLINT,
  IPNOMECOMPONENTE VARCHAR(100),
  IPCAMPONOME VARCHAR(100),
  IPCAMPOTAMANHO DOVALOR,
  IPFONTE VARCHAR(50) DEFAULT 'Arial',
  IPFONTETAMANHO DOUBLE PRECISION DEFAULT 10,
  IPFONTECOR VARCHAR(30) DEFAULT 'clBlack',
  IPFONTENEGRITO VARCHAR(1) DEFAULT 'N',
  IPFONTEITALICO VARCHAR(1) DEFAULT 'N',
  IPFONTESUBLINHADO VARCHAR(1) DEFAULT 'N',
  IPHORIZONTAL DOVALOR,
  IPVERTICAL DOVALOR,
  CONSTRAINT PK_AUGC11IP PRIMARY KEY (IPCODIGO));)";

} // namespace

// Built on the first call and kept for the life of the program, so the reference handed out stays
// valid and later calls get the same rows.
const std::vector<LinhaLayout>& LinhasLayout2()
{
    // The end of this list has a meaning: Insercoes gives the last row of layout 2 no colour or
    // style, so new fields go above the paper size. In that row 210 and 290 are the paper's
    // measures, not a place on the page. The codes have gaps (26 is followed by 30) and Insercoes
    // does not need them consecutive.
    static const std::vector<LinhaLayout> l = {
    {15, "qrdbSacExt", "Valor por Extenso", "Arial", 12, 20, 190},
    {16, "qrmeNF", "Notas fiscais", "Arial", 10, 0, 30},
    {17, "qrdbFat", "Fatura", "Arial", 10, 50, 180},
    {18, "qrdbValor", "Valor", "Arial", 10, 50, 170},
    {19, "qrdbVenc", "Data Vencimento", "Arial", 10, 0, 60},
    {20, "qrdbEmi", "Data Emissão", "Arial", 10, 0, 70},
    {21, "qrdbSac", "Nome do Cliente", "Arial", 10, 0, 80},
    {22, "qrdbSacEnd", "Endereço do Cliente", "Arial", 10, 0, 90},
    {23, "qrdbSacCid", "Cidade do Cliente", "Arial", 10, 0, 100},
    {24, "qrdbSacCob", "Endereço de Cobrança do Cliente", "Arial", 10, 0, 110},
    {25, "qrdbSacCnpj", "CNPJ do Cliente", "Arial", 10, 0, 120},
    {26, "qrdbSacIE", "Inscrição Estadual do Cliente", "Arial", 10, 50, 10},
    {30, "qrdbSeq", "Sequência", "Arial", 10, 50, 40},
    {31, "qrdbCid", "Cidade", "Arial", 10, 50, 50},
    {35, "qrdbEnd", "Endereço", "Life BT", 8, 50, 60},
    {36, "qrbnFant", "Nome Fantasia", "Arial", 10, 50, 150},
    {38, "qrdbUF", "UF", "Arial", 10, 50, 80},
    {40, "qrdbCep", "CEP", "Arial", 10, 50, 90},
    {42, "qrdbCnpj", "CNPJ", "Arial", 10, 50, 100},
    {44, "qrdbFone", "Telefone", "Arial", 10, 50, 110},
    {46, "qrFaturaDuplicataImpressao2", "Tamanho do Papel", "Arial", 10, 210, 290},
    };
    return l;
}

// Rows are written in the order of this list, not of their codes: 101 comes after 105. No row of
// layout 3 gets a colour or style, so its last row has no special part.
const std::vector<LinhaLayout>& LinhasLayout3()
{
    static const std::vector<LinhaLayout> l = {
    {102, "qrteDesp", "N. DESP.", "ARIAL", 8, 139, 11},
    {103, "qrteNat", "NAT.OP", "ARIAL", 8, 139, 15},
    {104, "qrteEmissao", "EMISSAO", "ARIAL", 8, 140, 19},
    {105, "qrteCod", "COD.", "ARIAL", 8, 195, 15},
    {101, "qrteNumero", "N. CONHECIMENTO", "Trebuchet MS", 12, 105, 15},
    {106, "qrteNomeRem", "REMETENTE", "ARIAL", 8, 10, 28},
    {107, "qrteEndRem", "ENDERECO REMET.", "ARIAL", 8, 10, 32},
    {108, "qrteCidRem", "CIDADE REMET.", "ARIAL", 8, 10, 36},
    {109, "qrteCNPJRem", "CNPJ REMET.", "ARIAL", 8, 8, 40},
    {110, "qrteIERem", "INSC. EST. REMET.", "ARIAL", 8, 12, 45},
    {111, "qrteUFRem", "UF REMET.", "ARIAL", 8, 90, 36},
    {112, "qrteCepRem", "CEP REMET.", "ARIAL", 8, 83, 40},
    {113, "qrteFoneRem", "FONE REMET.", "ARIAL", 8, 80, 45},
    {114, "qrteNomeDest", "DESTINATARIO", "ARIAL", 8, 119, 28},
    {115, "qrteEndDest", "ENDERECO DEST.", "ARIAL", 8, 120, 32},
    {116, "qrteCidDest", "CIDADE DEST.", "ARIAL", 8, 120, 36},
    {117, "qrteCNPJDest", "CNPJ DEST.", "ARIAL", 8, 118, 40},
    {118, "qrteIEDest", "INSC. EST. DEST.", "ARIAL", 8, 122, 45},
    {119, "qrteUFDest", "UF DEST.", "ARIAL", 8, 197, 36},
    {120, "qrteCepDest", "CEP DEST.", "ARIAL", 8, 188, 40},
    {121, "qrteFoneDest", "FONE DEST.", "ARIAL", 8, 185, 45},
    {122, "qrteConsignacao", "CONSIGNACAO", "ARIAL", 8, 16, 53},
    {123, "qrteRedespacho", "REDESPACHO", "ARIAL", 8, 39, 53},
    {124, "qrteConhecRed", "CONHEC. REDESPACHO", "ARIAL", 8, 45, 52},
    {125, "qrteDataRed", "DATA DO REDESPACHO", "ARIAL", 8, 81, 52},
    {126, "qrlaFretePago", "FRETE PAGO (CIF)", "ARIAL", 8, 159, 53},
    {127, "qrlaFretePagar", "FRETA A PAGAR (FOB)", "ARIAL", 8, 198, 53},
    {128, "qrteNomeCons", "EMITENTE", "ARIAL", 8, 13, 62},
    {129, "qrteEndCons", "ENDERECO EMIT.", "ARIAL", 8, 14, 66},
    {130, "qrteCidCons", "CIDADE EMIT.", "ARIAL", 8, 10, 70},
    {131, "qrteCNPJCons", "CNPJ EMIT.", "ARIAL", 8, 8, 74},
    {132, "qrteIECons", "INSC. EST. EMIT.", "ARIAL", 8, 13, 79},
    {133, "qrteFoneCons", "FONE EMIT.", "ARIAL", 8, 68, 70},
    {134, "qrteUFCons", "UF EMIT.", "ARIAL", 8, 93, 70},
    {135, "qrteCepCons", "CEP EMIT.", "ARIAL", 8, 8, 74},
    {136, "qrteCalc", "CALC. ATE", "ARIAL", 8, 13, 83},
    {137, "qrlaPagoEmi", "PAGO EMIT.", "ARIAL", 8, 76, 78},
    {138, "qrlaPagarEmi", "A PAGAR EMIT.", "ARIAL", 8, 101, 78},
    {139, "qrteOrigem", "COLETA", "ARIAL", 8, 122, 62},
    {140, "qrteDestino", "ENTREGA", "ARIAL", 8, 122, 66},
    {141, "qrteNomeMot", "MOTORISTA", "ARIAL", 8, 112, 74},
    {142, "qrtePlaca", "PLACA", "ARIAL", 8, 112, 83},
    {143, "qrteCidade", "CIDADE", "ARIAL", 8, 148, 83},
    {144, "qrteUF", "UF", "ARIAL", 8, 197, 83},
    {145, "qrteNotasFiscais", "NOTA FISCAL", "ARIAL", 8, 1, 95},
    {146, "qrteRecebidas", "N.F. RECEBIDAS EM", "ARIAL", 8, 143, 95},
    {147, "qrteTarifa", "TABELA CODIGO", "ARIAL", 8, 180, 95},
    {148, "qrteValorNF", "VALOR DA NOTA FISCAL", "ARIAL", 8, 1, 103},
    {149, "qrteQuantidade", "QUANTIDADE", "ARIAL", 8, 52, 103},
    {150, "qrteEspecie", "ESPECIE", "ARIAL", 8, 78, 103},
    {151, "qrteNatureza", "NATUREZA", "ARIAL", 8, 111, 103},
    {152, "qrtePesoBruto", "PESO (KG)", "ARIAL", 8, 160, 103},
    {153, "qrtePesoCubico", "VOLUME (M)", "ARIAL", 8, 188, 103},
    {154, "qrtePesoFrete", "FRETE PESO", "ARIAL", 8, 1, 111},
    {155, "qrteValorFrete", "FRETE VALOR", "ARIAL", 8, 32, 111},
    {156, "qrteSecCat", "SEC. DAT.", "ARIAL", 8, 67, 111},
    {157, "qrteDespacho", "DESPACHO", "ARIAL", 8, 98, 111},
    {158, "qrteAdipe", "ADipE", "ARIAL", 8, 129, 111},
    {159, "qrteItrPed", "ITR. PED", "ARIAL", 8, 158, 111},
    {160, "qrteOutros", "OUTROS", "ARIAL", 8, 188, 111},
    {161, "qrteTotalFrete", "TOTAL DO FRETE", "ARIAL", 8, 163, 120},
    {162, "qrteBaseCalc", "BASE DE CALC.", "ARIAL", 8, 180, 133},
    {163, "qrteAliq", "ALIQUOTA", "ARIAL", 8, 180, 138},
    {164, "qrteValor", "VALOR R$", "ARIAL", 8, 180, 142},
    {165, "qrmeObservAcao", "OBSERVACOES", "ARIAL", 8, 124, 120},
    };
    return l;
}

// Layout 2 carries the colour and the three style flags, except its last row (the paper size); layout 3 none.
static QString Insercoes(int identificador, const std::vector<LinhaLayout>& linhas)
{
    QStringList s;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas[i];
        // Layout 2 has 21 rows, so i runs from 0 to 20: 0 to 19 give true, and 20, the paper size,
        // gives false. For layout 3 the first test already fails.
        const bool estilo = identificador == 2 && i + 1 < linhas.size();
        // Qt fills the lowest numbered marker left, so the arg calls must keep the order of the
        // numbers. The three texts go in together as %3, %4 and %5, and %8 fills three flags at
        // once. Row 15 of layout 2 ends in (15, 2, 'qrdbSacExt', 'Valor por Extenso', 0, 'Arial',
        // 12, 'clBlack', 'N', 'N', 'N', 20, 190). A caption with a percent sign before a digit
        // would be taken for a marker by the later calls.
        s << QString("INSERT INTO AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME, IPCAMPOTAMANHO, "
                     "IPFONTE, IPFONTETAMANHO, IPFONTECOR, IPFONTENEGRITO, IPFONTEITALICO, IPFONTESUBLINHADO, "
                     "IPHORIZONTAL, IPVERTICAL) VALUES (%1, %2, %3, %4, 0, %5, %6, %7, %8, %8, %8, %9, %10);")
                 .arg(l.codigo).arg(identificador)
                 .arg(StrToSQL(l.componente), StrToSQL(QString::fromUtf8(l.legenda)), StrToSQL(l.fonte))
                 .arg(l.tamanhoFonte)
                 .arg(estilo ? QString("'clBlack'") : QString("NULL"), estilo ? QString("'N'") : QString("NULL"))
                 .arg(l.horizontal).arg(l.vertical);
    }
    // Every INSERT carries its own semicolon, so joining them gives one script; an empty list
    // gives an empty text.
    return s.join("\n");
}

// Answers for layout 2 alone, because the identifier is fixed in the query; a component of layout
// 3 is reported as absent.
static bool TemComponente(Esquema& e, const char* componente)
{
    // Both sides are put in capitals, so qrdbSacExt is compared as QRDBSACEXT and the letter case
    // stored in the table does not matter.
    return Numero(e, QString("select count(*) from AUGC11IP where upper(IPNOMECOMPONENTE) = '%1' and IPIDENTIFICADOR = 2")
                         .arg(QString(componente).toUpper())) > 0;
}

void Atualizacao08102003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao08102003]");
    // Any answer but Nao ends the step, so a database that already has the table gets no rows from
    // here, even if some are missing.
    if (e.ExisteTabela("AUGC11IP") != Existencia::Nao)
        return;
    if (!e.ExecutaScriptSQL(AUGC11IP))
        return;
    // Firebird needs the creation of a table committed before rows can go into it, so this commit
    // has to come ahead of the inserts.
    e.CommitRetaining();
    const QString layout2 = Insercoes(2, LinhasLayout2());
    // The first row of the list stands for the whole layout: if it is present the script is not
    // run, since its codes would collide with the primary key.
    if (!TemComponente(e, "qrdbSacExt")) {
        // A script object of its own is used here instead of ExecutaScriptSQL because the handler
        // below needs FailedStatement, and it must therefore live outside the try.
        db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
        // The script holds nothing but inserts; their commit is the CommitRetaining after the
        // handler.
        s.AutoDDL = false;
        try {
            s.ExecuteScript(layout2);
        } catch (const std::exception& ex) {
            // The failure is reported with the statement that broke, then shown to the user, and
            // is not rethrown, so the step carries on.
            e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao08102003", &ex, s.FailedStatement);
            e.MostraAviso("Não foi possível criar a tabela.\n" + e.TratarExcecao(ex));
        }
        // Stands outside the try, so it also runs after a handled failure.
        e.CommitRetaining();
    }
    if (!TemComponente(e, "qrFaturaDuplicataImpressao2")) {
        e.ExecutaScriptSQL(layout2);
        e.CommitRetaining();
        e.ExecutaScriptSQL(Insercoes(3, LinhasLayout3()));
        e.CommitRetaining();
    }
}

} // namespace schema
