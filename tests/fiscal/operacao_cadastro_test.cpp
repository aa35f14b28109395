// The fiscal operation register as it is typed and shown: the direction and the picker text, the CFOP typed
// with the book's description offered, the audit of a save, the entry operations' list and the switch
// columns' texts (and back).
#include "DocumentoRegras.h"
#include "platform/db/Errors.h"
#include <QString>

namespace operacao_cadastro {

// Writes tax codes into the fields of an operation row and checks the text each field shows for
// them, then the way back from a chosen text to the stored code. The shared query behind Fiscal()
// carries the state: a row has to be located and put in edit mode before a field is written.
// Expected texts sit in one table of column, code and text, and mismatches are gathered so that
// one run reports them together. Edits are cancelled and not posted, so the stored rows stay as
// they were. A second fixture adds helpers that reopen a query and read the ARQLOG table.
class CadastroOperacao : public DocumentoRegras {
protected:
    // Returns a reference, so the current row and the edit mode set through one call are still
    // there in the next.
    db::Query& O() { return Fiscal().quOperacao; }
    // Has to stay void, because a fatal gtest assertion expands to a plain return. A failed Locate
    // therefore ends this helper and marks the test as failed, while control goes back to the
    // caller.
    void Posiciona(int codigo)
    {
        // An earlier step may have left the query open; closing it makes the Open below start from
        // a new result set.
        if (O().Active())
            O().Close();
        O().Open();
        // The key is passed as text. The result is asserted because an edit after a failed search
        // would act on some other row.
        ASSERT_TRUE(O().Locate("COD_OP", QString::number(codigo)));
    }
};

} // namespace operacao_cadastro

namespace operacao_cadastro {

// ---- messages, fiscal classifications and monophasic classes
class CadastrosFiscais : public CadastroOperacao {
protected:
    // Static because it works only on the query it is given. It does the same close and open as
    // Posiciona but does not look for a row.
    static void Abre(db::Query& q)
    {
        if (q.Active())
            q.Close();
        q.Open();
    }
    // Counts the log rows in which all three columns match exactly. A count tells a missing entry
    // (0) from one written twice (2), which a plain existence check would not.
    int Auditadas(const QString& acao, const QString& tabela, const QString& obs)
    {
        return Valor("select count(*) from ARQLOG where ACAO = '" + acao + "' and TABELA = '" + tabela +
                     "' and OBSERVACAO = '" + obs + "'")
            .toInt();
    }
    // Folds the whole log into one string, for example "T1|A1|O1 ## T2|A2|O2" for two rows. The
    // select sets no order, so the result suits a search or a failure message better than a
    // comparison of the full text.
    QString Auditoria() { return Valor("select list(TABELA || '|' || ACAO || '|' || OBSERVACAO, ' ## ') from ARQLOG").toString(); }
};

} // namespace operacao_cadastro

namespace operacao_cadastro {

// ---- the tax situation codes of the operation and of the classification, shown as code and text
struct CasoLista {
    // Passed to FieldByName, so it has to be spelled as the column is in the operation query.
    const char* coluna;
    // Kept as text because leading zeros count: "00" and "0" are different codes here, the first
    // in COD_TRIB and the second in OFORIGEM.
    const char* codigo;
    // The complete text expected from DisplayText, with the code in front; it is compared exactly,
    // accents included.
    const char* texto;
};

// Sets one code after another on a single pending row and reads the display text back each time.
// Codes outside the lists, the reverse path through SetText and the classification query follow
// the loop.
TEST_F(CadastroOperacao, CodigosTributariosComSeuTexto)
{
    // The same code may stand under several columns with different texts: "50" is "Suspensão" in
    // COD_TRIB, "Saída Tributada" in OFCSTIPI and a credit operation in OFCSTPIS. The column is
    // therefore part of each case. The order of the rows does not matter, since a case sets its
    // own field before reading it.
    const CasoLista listas[] = {
        {"COD_TRIB", "00", "00 - Tributada integralmente"},
        {"COD_TRIB", "10", "10 - Tributada e com cobrança do ICMS por substituição tributária"},
        {"COD_TRIB", "20", "20 - Com redução de base de cálculo"},
        {"COD_TRIB", "30", "30 - Isenta ou não tributada e com cobrança do ICMS por substituição tributária"},
        {"COD_TRIB", "40", "40 - Isenta"},
        {"COD_TRIB", "41", "41 - Não tributada"},
        {"COD_TRIB", "50", "50 - Suspensão"},
        {"COD_TRIB", "51", "51 - Diferimento"},
        {"COD_TRIB", "60", "60 - ICMS cobrado anteriormente por substituição tributária"},
        {"COD_TRIB", "70", "70 - Com redução de base de cálculo e cobrança do ICMS por substituição tributária"},
        {"COD_TRIB", "90", "90 - Outras"},
        {"OFORIGEM", "0", "0 - Nacional, exceto as indicadas nos códigos 3 a 5"},
        {"OFORIGEM", "1", "1 - Estrangeira - Importação direta, exceto a indicada no código 6"},
        {"OFORIGEM", "2", "2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7"},
        {"OFORIGEM", "3", "3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40%"},
        {"OFORIGEM", "4", "4 - Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos de que tratam as legislações citadas nos Ajustes"},
        {"OFORIGEM", "5", "5 - Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%"},
        {"OFORIGEM", "6", "6 - Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX"},
        {"OFORIGEM", "7", "7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX"},
        {"OFORIGEM", "8", "8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%"},
        {"OFCSOSN", "101", "101 - Trib. p/ Simples Nacional c/ permissão de crédito"},
        {"OFCSOSN", "102", "102 - Trib. p/ Simples Nacional s/ permissão de crédito"},
        {"OFCSOSN", "103", "103 - Isenção do ICMS no Simples Nacional p/ faixa de receita bruta"},
        {"OFCSOSN", "201", "201 - Trib. p/ Simples Nacional c/ permissão de crédito e c/ cobrança do ICMS por ST"},
        {"OFCSOSN", "202", "202 - Trib. p/ Simples Nacional s/ permissão de crédito e c/ cobrança do ICMS por ST"},
        {"OFCSOSN", "203", "203 - Isenção do ICMS no Simples Nacional p/ faixa de receita bruta e c/ cobrança do ICMS por ST"},
        {"OFCSOSN", "300", "300 - Imune"},
        {"OFCSOSN", "400", "400 - Não tributada pelo Simples Nacional"},
        {"OFCSOSN", "500", "500 - ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"},
        {"OFCSOSN", "900", "900 - Outros"},
        {"OFCSTIPI", "00", "00 - Entrada com Recuperação de Crédito"},
        {"OFCSTIPI", "01", "01 - Entrada Tributável com Alíquota Zero"},
        {"OFCSTIPI", "02", "02 - Entrada Isenta"},
        {"OFCSTIPI", "03", "03 - Entrada Não-Tributada"},
        {"OFCSTIPI", "04", "04 - Entrada Imune"},
        {"OFCSTIPI", "05", "05 - Entrada com Suspensão"},
        {"OFCSTIPI", "49", "49 - Outras Entradas"},
        {"OFCSTIPI", "50", "50 - Saída Tributada"},
        {"OFCSTIPI", "51", "51 - Saída Tributável com Alíquota Zero"},
        {"OFCSTIPI", "52", "52 - Saída Isenta"},
        {"OFCSTIPI", "53", "53 - Saída Não-Tributada"},
        {"OFCSTIPI", "54", "54 - Saída Imune"},
        {"OFCSTIPI", "55", "55 - Saída com Suspensão"},
        {"OFCSTIPI", "99", "99 - Outras Saídas"},
        {"OFCSTPIS", "01", "01 - Operação Tributável com Alíquota Básica"},
        {"OFCSTPIS", "02", "02 - Operação Tributável com Alíquota Diferenciada"},
        {"OFCSTPIS", "03", "03 - Operação Tributável com Alíquota por Unidade de Medida de Produto"},
        {"OFCSTPIS", "04", "04 - Operação Tributável Monofásica - Revenda a Alíquota Zero"},
        {"OFCSTPIS", "05", "05 - Operação Tributável por Substituição Tributária"},
        {"OFCSTPIS", "06", "06 - Operação Tributável a Alíquota Zero"},
        {"OFCSTPIS", "07", "07 - Operação Isenta da Contribuição"},
        {"OFCSTPIS", "08", "08 - Operação sem Incidência da Contribuição"},
        {"OFCSTPIS", "09", "09 - Operação com Suspensão da Contribuição"},
        {"OFCSTPIS", "49", "49 - Outras Operações de Saída"},
        {"OFCSTPIS", "50", "50 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
        {"OFCSTPIS", "51", "51 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno"},
        {"OFCSTPIS", "52", "52 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação"},
        {"OFCSTPIS", "53", "53 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
        {"OFCSTPIS", "54", "54 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
        {"OFCSTPIS", "55", "55 - Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
        {"OFCSTPIS", "56", "56 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
        {"OFCSTPIS", "60", "60 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
        {"OFCSTPIS", "61", "61 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno"},
        {"OFCSTPIS", "62", "62 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação"},
        {"OFCSTPIS", "63", "63 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
        {"OFCSTPIS", "64", "64 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
        {"OFCSTPIS", "65", "65 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
        {"OFCSTPIS", "66", "66 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
        {"OFCSTPIS", "67", "67 - Crédito Presumido - Outras Operações"},
        {"OFCSTPIS", "70", "70 - Operação de Aquisição sem Direito a Crédito"},
        {"OFCSTPIS", "71", "71 - Operação de Aquisição com Isenção"},
        {"OFCSTPIS", "72", "72 - Operação de Aquisição com Suspensão"},
        {"OFCSTPIS", "73", "73 - Operação de Aquisição a Alíquota Zero"},
        {"OFCSTPIS", "74", "74 - Operação de Aquisição sem Incidência da Contribuição"},
        {"OFCSTPIS", "75", "75 - Operação de Aquisição por Substituição Tributária"},
        {"OFCSTPIS", "98", "98 - Outras Operações de Entrada"},
        {"OFCSTPIS", "99", "99 - Outras Operações"},
        {"OFNATBCCRED", "01", "01 - Aquisição de bens para revenda"},
        {"OFNATBCCRED", "02", "02 - Aquisição de bens utilizados como insumo"},
        {"OFNATBCCRED", "03", "03 - Aquisição de serviços utilizados como insumo"},
        {"OFNATBCCRED", "04", "04 - Energia elétrica e térmica, inclusive sob a forma de vapor"},
        {"OFNATBCCRED", "05", "05 - Aluguéis de prédios"},
        {"OFNATBCCRED", "06", "06 - Aluguéis de máquinas e equipamentos"},
        {"OFNATBCCRED", "07", "07 - Armazenagem de mercadoria e frete na operação de venda"},
        {"OFNATBCCRED", "08", "08 - Contraprestações de arrendamento mercantil"},
        {"OFNATBCCRED", "09", "09 - Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito sobre encargos de depreciação)"},
        {"OFNATBCCRED", "10", "10 - Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito com base no valor de aquisição)"},
        {"OFNATBCCRED", "11", "11 - Amortização e Depreciação de edificações e benfeitorias em imóveis"},
        {"OFNATBCCRED", "12", "12 - Devolução de Vendas Sujeitas à Incidência Não-Cumulativa"},
        {"OFNATBCCRED", "13", "13 - Outras Operações com Direito a Crédito"},
        {"OFNATBCCRED", "14", "14 - Atividade de Transporte de Cargas - Subcontratação"},
        {"OFNATBCCRED", "15", "15 - Atividade Imobiliária - Custo Incorrido de Unidade Imobiliária"},
        {"OFNATBCCRED", "16", "16 - Atividade Imobiliária - Custo Orçado de unidade não concluída"},
        {"OFNATBCCRED", "17", "17 - Atividade de Prestação de Serviços de Limpeza, Conservação e Manutenção - vale-transporte, vale-refeição ou vale-alimentação, fardamento ou uniforme"},
        {"OFNATBCCRED", "18", "18 - Estoque de abertura de bens"},
        {"OFINDISS", "1", "1 - Exigível"},
        {"OFINDISS", "2", "2 - Não incidência"},
        {"OFINDISS", "3", "3 - Isenção"},
        {"OFINDISS", "4", "4 - Exportação"},
        {"OFINDISS", "5", "5 - Imunidade"},
        {"OFINDISS", "6", "6 - Exigibilidade Suspensa por Decisão Judicial"},
        {"OFINDISS", "7", "7 - Exigibilidade Suspensa por Processo Administrativo"},
        {"OFSRVNATUREZATRIBUTACAO", "1", "1 - Isenta de ISS"},
        {"OFSRVNATUREZATRIBUTACAO", "2", "2 - Imune"},
        {"OFSRVNATUREZATRIBUTACAO", "3", "3 - Não Incidência no Município"},
        {"OFSRVNATUREZATRIBUTACAO", "4", "4 - Não Tributável"},
        {"OFSRVNATUREZATRIBUTACAO", "5", "5 - Retida"},
        {"OFSRVNATUREZATRIBUTACAO", "6", "6 - Tributável dentro do município"},
        {"OFSRVNATUREZATRIBUTACAO", "7", "7 - Tributável fora do município"},
        {"OFSRVTIPOTRIBUTACAO", "1", "1 - Simples Nacional"},
        {"OFSRVTIPOTRIBUTACAO", "2", "2 - Fixo"},
        {"OFSRVTIPOTRIBUTACAO", "3", "3 - Depósito em Juízo"},
        {"OFSRVTIPOTRIBUTACAO", "4", "4 - Exigibilidade suspensa por decisão judicial"},
        {"OFSRVTIPOTRIBUTACAO", "5", "5 - Exigibilidade suspensa por procedimento administrativo"},
    };
    // Operation 1 only lends its row; its stored codes have no influence on the loop, because a
    // field is written before it is read.
    Posiciona(1);
    // One Edit serves the whole loop: the codes overwrite each other in the same pending row, with
    // no Post in between.
    O().Edit();
    // Collected instead of asserted case by case, so that one run lists all the wrong texts and
    // not just the first.
    QStringList errados;
    for (const auto& c : listas) {
        // The reference stays on this field, so the write and the read below concern the same
        // column.
        db::Field& f = O().FieldByName(c.coluna);
        // SetAsString stores the bare code, and the text is derived from it on display: "20" in
        // COD_TRIB has to come back as "20 - Com redução de base de cálculo".
        f.SetAsString(c.codigo);
        // QString reads the literal as UTF-8, so this source has to be saved in UTF-8 or the
        // accented texts would not match.
        if (f.DisplayText() != QString(c.texto))
            errados << QString("%1 %2: \"%3\"").arg(c.coluna, c.codigo, f.DisplayText());
        // Reusing the PIS rows avoids a second copy of them, and a code added to the table for PIS
        // is checked for COFINS too. The conversion to QString makes this a comparison of text;
        // two char pointers would be compared by address.
        if (QString(c.coluna) == "OFCSTPIS") {   // the same list for COFINS
            O().FieldByName("OFCSTCOFINS").SetAsString(c.codigo);
            if (O().FieldByName("OFCSTCOFINS").DisplayText() != QString(c.texto))
                errados << QString("OFCSTCOFINS %1").arg(c.codigo);
        }
    }
    // An empty list passes. Otherwise the failure message shows one line for each mismatch, with
    // the column, the code and, for the first check, the text found.
    EXPECT_TRUE(errados.isEmpty()) << errados.join("\n").toStdString();
    // codes are compared whole; a code outside the list shows nothing
    O().FieldByName("OFCSOSN").SetAsString("1");
    // "1" is the first character of "101" and of other codes in this list, so a match by prefix
    // would show a text here.
    EXPECT_EQ(O().FieldByName("OFCSOSN").DisplayText(), "");
    // "10" exists in COD_TRIB and in OFNATBCCRED but not in the PIS list, so an empty text also
    // shows that the lists are kept apart by column.
    O().FieldByName("OFCSTPIS").SetAsString("10");
    EXPECT_EQ(O().FieldByName("OFCSTPIS").DisplayText(), "");
    // the service lists store the first character of the text chosen
    O().FieldByName("OFSRVNATUREZATRIBUTACAO").SetText("6 - Tributável dentro do município");
    // SetText takes the way of a user's choice, from the text to the code, where SetAsString above
    // wrote the code directly. Only "6" may remain of the whole phrase.
    EXPECT_EQ(O().FieldByName("OFSRVNATUREZATRIBUTACAO").AsString(), "6");
    O().FieldByName("OFSRVTIPOTRIBUTACAO").SetText("3 - Depósito em Juízo");
    // Read as an integer this time: the leading "3" of the chosen text has to arrive as the number
    // 3.
    EXPECT_EQ(O().FieldByName("OFSRVTIPOTRIBUTACAO").AsInteger(), 3);
    // Drops the pending codes, among them the two that belong to no list, so operation 1 keeps its
    // stored values.
    O().Cancel();
    // the classification's PIS and COFINS through the same list
    db::Query& c = Fiscal().quClasFisc;
    // This is another query with its own open state, so it gets the same close and open as the
    // operation query.
    if (c.Active())
        c.Close();
    c.Open();
    // A blank new row is enough for checking texts, so the test does not depend on any
    // classification being registered.
    c.Append();
    c.FieldByName("FLCSTPIS").SetAsString("75");
    // The columns have other names here, yet the text for "75" has to equal the one in the table
    // above. This catches a classification list that drifts away from the operation's list.
    EXPECT_EQ(c.FieldByName("FLCSTPIS").DisplayText(), "75 - Operação de Aquisição por Substituição Tributária");
    c.FieldByName("FLCSTCOFINS").SetAsString("04");
    EXPECT_EQ(c.FieldByName("FLCSTCOFINS").DisplayText(), "04 - Operação Tributável Monofásica - Revenda a Alíquota Zero");
    // Discards the appended row, so no classification is saved.
    c.Cancel();
}

} // namespace operacao_cadastro
